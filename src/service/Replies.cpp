#include "service/Replies.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "draws/Dates.h"

namespace zw::service {

namespace {

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The one value of a parameter; nullopt when it is missing or given twice.
std::optional<std::string> single(const Request& request, const std::string& key) {
    if (request.query.count(key) != 1)
        return std::nullopt;
    return request.query.find(key)->second;
}

bool hasExactly(const Request& request, const std::string& key, const std::string& value) {
    const auto given = single(request, key);
    return given && *given == value;
}

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool validTipCount(const Request& request) {
    const auto tipps = single(request, "Tipps");
    if (!tipps || !allDigits(*tipps) || tipps->size() > 2)
        return false;
    const int n = std::stoi(*tipps);
    return n >= 1 && n <= 12;
}

// 503 while a source is still being read: what is missing may still come.
Reply stillLoading(const DrawHistory& history) {
    // The count only: a source's address is the operator's business, not the client's.
    return {503, "still loading " + std::to_string(history.loading().size()) + " source(s)\n",
            "text/plain; charset=utf-8", kLoadingRetrySeconds};
}

Reply badRequest(const std::string& why) {
    return {400, "malformed request: " + why + "\n"};
}

// The harmless stand-in for a broker: a page that shows the rows it was given.
Reply rowsPage(const Request& request) {
    std::string body =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Ziehwerk: Tipps</title>"
        "</head>\n<body><h1>Ihre Tipps</h1>\n<p>Diese Seite zeigt nur die Reihen; es wird nichts "
        "gekauft.</p>\n<ol>\n";
    for (int k = 1; k <= 6; ++k) {
        const auto row = single(request, "kasten" + std::to_string(k));
        body += "<li>" + escapeHtml(row.value_or("")) + "</li>\n";
    }
    body += "</ol>\n<p>Tipps: " + escapeHtml(single(request, "Tipps").value_or("")) +
            "</p>\n</body></html>\n";
    return {200, body, "text/html; charset=utf-8"};
}

}  // namespace

std::optional<double> DrawRequestDate(const Request& request) {
    if (!hasExactly(request, "Programm", "Kugelfix"))
        return std::nullopt;
    const auto datum = single(request, "Datum");
    if (!datum || datum->size() != 8 || !allDigits(*datum))
        return std::nullopt;
    const int year = std::stoi(datum->substr(0, 4));
    const int month = std::stoi(datum->substr(4, 2));
    const int day = std::stoi(datum->substr(6, 2));
    if (!IsValidCivil(year, month, day))
        return std::nullopt;
    return DateFromCivil(year, month, day);
}

std::string DrawLines(const std::vector<DrawHistory::NumberedDraw>& draws) {
    std::string out;
    for (const auto& [number, draw] : draws) {
        out += std::to_string(number);
        for (int k = 0; k < 7; ++k)
            out += "," + std::to_string(draw.Zahlen[static_cast<std::size_t>(k)]);
        out += ";\r\n";
    }
    return out;
}

std::string DrawDateLines(const std::vector<DrawHistory::Night>& nights) {
    std::string out;
    out.reserve(nights.size() * 12);
    for (const auto& [date, rounds] : nights) {
        const CivilDate day = CivilFromDate(date);
        char line[32];
        std::snprintf(line, sizeof line, "%04d%02d%02d,%d\r\n", day.year, day.month, day.day,
                      rounds);
        out += line;
    }
    return out;
}

std::string CartPrefix(const ReplyOptions& options) {
    if (!options.cartPrefix.empty())
        return options.cartPrefix;
    return "http://" + options.ownAddress + kRowsPagePath + "?";
}

Reply Answer(const DrawHistory& history, const Request& request, const ReplyOptions& options) {
    if (request.path == kDrawPath) {
        const auto date = DrawRequestDate(request);
        if (!date)
            return badRequest("expected Programm=Kugelfix&Datum=yyyymmdd");
        const auto draws = history.drawsOn(*date);
        if (draws.empty() && !history.loading().empty())
            return stillLoading(history);
        if (draws.empty())
            return {500, "no draw on " + FormatIsoDate(*date) + "\n"};
        return {200, DrawLines(draws)};
    }
    if (request.path == kCartPath) {
        if (!hasExactly(request, "Spiel", "Kugelfix") || !hasExactly(request, "Wo", "Lottoland") ||
            !validTipCount(request))
            return badRequest("expected Spiel=Kugelfix&Wo=Lottoland&Tipps=1..12");
        return {200, CartPrefix(options)};
    }
    if (request.path == kDrawDatesPath) {
        // A list without the dates still to come would tell the update they do not exist.
        if (!history.loading().empty())
            return stillLoading(history);
        return {200, DrawDateLines(history.nights())};
    }
    if (request.path == kRowsPagePath)
        return rowsPage(request);
    return {404, "not found\n"};
}

}  // namespace zw::service
