#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "service/Replies.h"

namespace zw::service {
namespace {

// A single draw, then a two-round night whose rounds the operator's file lists newest first.
const char* kHistory =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
    "2026-06-06,42,10,26,8,35,30,50\n";
const char* kOperator =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,DrawNumber\n"
    "10-Jun-2026,2,5,12,42,47,54,51,6,Lotto 5,3180\n"
    "10-Jun-2026,1,12,25,29,40,41,16,5,Lotto 4,3179\n"
    "06-Jun-2026,1,2,3,4,5,6,7,5,Lotto 4,3178\n";

Request get(const std::string& path, std::multimap<std::string, std::string> query) {
    return {path, std::move(query)};
}

Request drawRequest(const std::string& datum) {
    return get(kDrawPath, {{"Programm", "Kugelfix"}, {"Datum", datum}});
}

class Replies : public ::testing::Test {
protected:
    DrawHistory history;
    ReplyOptions options{"", "127.0.0.1:8059"};

    void SetUp() override {
        history.merge(ParseDrawCsv(kHistory), "history.csv");
        history.merge(ParseDrawCsv(kOperator), "operator.csv");
    }
    Reply answer(const Request& request) { return Answer(history, request, options); }
};

TEST_F(Replies, ADrawDateGetsItsLinesInRoundOrderWithRunningNumbers) {
    Reply r = answer(drawRequest("20260606"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "1,42,10,26,8,35,30,50;\r\n");  // the first source's draw of that date

    r = answer(drawRequest("20260610"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "2,1,12,25,29,40,41,16;\r\n3,2,5,12,42,47,54,51;\r\n");
}

TEST(ServiceHistory, ARefreshAddsALaterRoundOfTheNewestNightOnly) {
    DrawHistory history;
    history.merge(ParseDrawCsv("DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                               "2026-06-06,42,10,26,8,35,30,50\n"
                               "2026-06-10,1,12,25,29,40,41,16\n"),
                  "history.csv");
    // The operator's file now also holds a second round of both nights.
    const auto result = history.merge(ParseDrawCsv(kOperator), "operator.csv");
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.kept, 2);
    const ReplyOptions options{"", "127.0.0.1:8059"};
    EXPECT_EQ(Answer(history, drawRequest("20260606"), options).body, "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_EQ(Answer(history, drawRequest("20260610"), options).body,
              "2,1,12,25,29,40,41,16;\r\n3,2,5,12,42,47,54,51;\r\n");
    EXPECT_EQ(history.merge(ParseDrawCsv(kOperator), "operator.csv").added,
              0);  // the next refresh adds nothing
}

TEST_F(Replies, TheDateListNamesEveryNightWithItsRoundsOldestFirst) {
    const Reply r = answer(get(kDrawDatesPath, {}));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "20260606,1\r\n20260610,2\r\n");
    EXPECT_EQ(Answer(DrawHistory{}, get(kDrawDatesPath, {}), options).body, "");
}

TEST_F(Replies, ADateWithoutADrawIs500WithTheReason) {
    const Reply r = answer(drawRequest("20260607"));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "no draw on 2026-06-07\n");
}

TEST_F(Replies, MalformedRequestsAre400AndOtherPaths404) {
    const std::vector<Request> malformed = {
        drawRequest("2026066"),
        drawRequest("2026-06-06"),
        drawRequest("20260231"),
        drawRequest("+2026060"),
        get(kDrawPath, {{"Datum", "20260606"}}),
        get(kDrawPath, {{"Programm", "Lotto"}, {"Datum", "20260606"}}),
        get(kDrawPath, {{"Programm", "Kugelfix"}, {"Datum", "20260606"}, {"Datum", "20260610"}}),
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Lottoland"}}),
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Lottoland"}, {"Tipps", "0"}}),
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Lottoland"}, {"Tipps", "13"}}),
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Lottoland"}, {"Tipps", " 1"}}),
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Tipp24"}, {"Tipps", "6"}}),
    };
    for (const Request& request : malformed) {
        const Reply r = answer(request);
        EXPECT_EQ(r.status, 400) << request.path << " " << r.body;
    }
    EXPECT_EQ(answer(get("/lotto/other.asp", {})).status, 404);
}

TEST_F(Replies, TheCartPrefixIsTheConfiguredOneOrOurRowsPage) {
    const Request cart =
        get(kCartPath, {{"Spiel", "Kugelfix"}, {"Wo", "Lottoland"}, {"Tipps", "12"}});
    Reply r = answer(cart);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "http://127.0.0.1:8059/lotto/warenkorb?");  // not trimmed, no line end

    options.ownAddress = "127.0.0.1:4000";
    EXPECT_EQ(answer(cart).body, "http://127.0.0.1:4000/lotto/warenkorb?");

    options.cartPrefix = "https://broker.example/cart?ref=zw&";
    EXPECT_EQ(answer(cart).body, "https://broker.example/cart?ref=zw&");
}

TEST_F(Replies, TheRowsPageShowsTheRowsEscaped) {
    const Reply r = answer(get(
        kRowsPagePath, {{"kasten1", "3,11,19,27,35,43"}, {"kasten2", "<script>"}, {"Tipps", "2"}}));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.contentType, "text/html; charset=utf-8");
    EXPECT_NE(r.body.find("<li>3,11,19,27,35,43</li>"), std::string::npos);
    EXPECT_NE(r.body.find("<li>&lt;script&gt;</li>"), std::string::npos);
    EXPECT_EQ(r.body.find("<script>"), std::string::npos);
}

}  // namespace
}  // namespace zw::service
