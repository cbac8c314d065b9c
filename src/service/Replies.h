#pragma once
// What the service answers, as plain functions of the request and the history: the socket layer
// only carries the result.
#include <map>
#include <optional>
#include <string>

#include "service/DrawHistory.h"

namespace zw::service {

struct Request {
    std::string path;                               // without the query
    std::multimap<std::string, std::string> query;  // decoded parameters
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int retryAfterSeconds = 0;  // a Retry-After header when above 0
};

// How long a client is asked to wait while sources are still being read.
constexpr int kLoadingRetrySeconds = 30;

struct ReplyOptions {
    // The start of the broker's cart address. Empty: our own page that lists the rows.
    std::string cartPrefix;
    // "host:port" the service listens on. Never a request's Host header: behind a shared cache
    // one client could otherwise put its own address into the answer others get.
    std::string ownAddress;
};

constexpr const char* kDrawPath = "/lotto/kugelfix.asp";
constexpr const char* kCartPath = "/lotto/lotto.asp";
constexpr const char* kRowsPagePath = "/lotto/warenkorb";
// The list of draw dates: what an update from nothing or after a gap asks for, odd days included.
constexpr const char* kDrawDatesPath = "/lotto/ziehungstage";

// The date of a draw request ("Programm=Kugelfix&Datum=yyyymmdd"), or nullopt when malformed.
std::optional<double> DrawRequestDate(const Request& request);
// "n,b1,b2,b3,b4,b5,b6,bonus;" CR LF per draw of that date, in round order.
std::string DrawLines(const std::vector<DrawHistory::NumberedDraw>& draws);
// "yyyymmdd,r" CR LF per date held, oldest first, r the number of its draws.
std::string DrawDateLines(const std::vector<DrawHistory::Night>& nights);

// The cart prefix the program is given: the configured one, or the address of our rows page.
std::string CartPrefix(const ReplyOptions& options);

Reply Answer(const DrawHistory& history, const Request& request, const ReplyOptions& options);

}  // namespace zw::service
