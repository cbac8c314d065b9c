/*
 * Drives the command-line app in-process to check how it steps through draws, locks rows and
 * searches, using the JSON it prints. The fixture stores four made-up draws. run() puts the home,
 * the settings, a fixed today date, six Edit values and --json in front of every call's own
 * arguments. It then parses standard output as JSON and keeps the exit status and error text.
 * Tests add picker dates and other settings with --set before the command and its steps.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/App.h"
#include "support/TestHome.h"

namespace zw {
namespace {

class ViewCli : public ::testing::Test {
protected:
    test::TestHome home;

    void SetUp() override {
        home.writeDraws(std::vector<test::MadeUpDraw>{{"27.02.2016", {21, 22, 23, 24, 25, 26, 27}},
                                                      {"02.03.2016", {3, 12, 25, 33, 41, 59, 7}},
                                                      {"05.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                      {"09.03.2016", {3, 12, 25, 33, 41, 58, 9}}});
    }

    struct Result {
        int status;
        nlohmann::json json;
        std::string err;
    };
    // An empty standard output gives a null JSON value instead of a parse error, so a call that
    // prints nothing can still be checked by its status.
    Result run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--home", home.home(), "--settings", home.settings(), "--today", "2026-12-12",
                     "--set", "Edit1=41", "--set", "Edit2=3", "--set", "Edit3=12", "--set",
                     "Edit4=25", "--set", "Edit5=33", "--set", "Edit6=7", "--json"});
        std::ostringstream out, err;
        const int status = cli::RunCli("ziehwerk-cli", args, out, err);
        return {status, out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str()),
                err.str()};
    }
};

TEST_F(ViewCli, ViewPrevShowsTheDrawBeforeThePickersDateWithTheRowResults) {
    const auto r = run({"--set", "DateTimePicker1=2016-03-05", "view", "prev"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto& view = r.json["view"];
    // The picker is on 2016-03-05, so prev lands on position 1, the 2016-03-02 draw; QS is the sum
    // of its six main numbers: 3+12+25+33+41+59 = 173.
    EXPECT_EQ(view["position"], 1);
    EXPECT_EQ(view["date"], "2016-03-02");
    EXPECT_EQ(view["label29"], "Mi 02.03.16    3  12  25  33  41  59 B:7");
    EXPECT_EQ(view["label35"], view["label29"]);
    EXPECT_EQ(view["label13"], "QS: 173");
    EXPECT_EQ(view["zahl"], nlohmann::json({3, 12, 25, 33, 41, 59, 7, 0}));
    const auto& row = r.json["sheet"][0];
    // The Edit values 41, 3, 12, 25, 33, 7 come back sorted. Five are main numbers of that draw
    // and 7 is its bonus, hence "5 + B", the sum 3+7+12+25+33+41 = 121, and yellow only for the 7.
    EXPECT_EQ(row["fields"], nlohmann::json({"3", "7", "12", "25", "33", "41"}));
    EXPECT_EQ(row["hits"], "5 + B");
    EXPECT_EQ(row["hitsRed"], true);
    EXPECT_EQ(row["sum"], "121");
    EXPECT_EQ(row["fieldColours"],
              nlohmann::json({"#00ff00", "#ffff00", "#00ff00", "#00ff00", "#00ff00", "#00ff00"}));
    EXPECT_EQ(r.json["sheet"][1]["hits"], "");
    EXPECT_EQ(r.json["statistik"][5], nlohmann::json({0, 1}));
}

TEST_F(ViewCli, StepsRunInOrderAndStopAtTheEnds) {
    auto r = run({"--set", "DateTimePicker1=2016-03-01", "view", "next", "next", "prev"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json["view"]["date"], "2016-03-05");
    r = run({"--set", "CheckBox16=0", "--set", "CheckBox17=0", "view", "prev"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json["view"]["position"], 3);
    EXPECT_EQ(r.json["status"][1],
              "In dieser Richtung kann keine weitere Ziehung angezeigt werden");
    // An unknown step is a usage error with exit status 2.
    EXPECT_EQ(run({"view", "back"}).status, 2);
}

TEST_F(ViewCli, LockedRowsShowAsLocked) {
    const auto r = run({"--lock", "1,12", "sheet"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json["sheet"][0]["locked"], true);
    EXPECT_EQ(r.json["sheet"][1]["locked"], false);
    EXPECT_EQ(r.json["sheet"][11]["locked"], true);
    // With no picker date the view shows the newest draw, 2016-03-09: row 1 has 3, 12, 25, 33 and
    // 41 but neither 58 nor bonus 9, so five hits without B.
    EXPECT_EQ(r.json["view"]["date"], "2016-03-09");
    EXPECT_EQ(r.json["sheet"][0]["hits"], "5");
}

TEST_F(ViewCli, SearchListsEveryQuestionAndNoEndsIt) {
    // Only 2016-03-02 and 2016-03-09 give row 1 at least four hits; each of the other two draws
    // shares one main number with it.
    auto r = run({"--set", "DateTimePicker2=2016-01-01", "search", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json["hits"], nlohmann::json::parse(R"([
        {"date": "2016-03-02", "row": 1, "hits": 5},
        {"date": "2016-03-09", "row": 1, "hits": 5}])"));
    // The search leaves the rows as typed (sorted by start-up's check) with the last draw's hits.
    EXPECT_EQ(r.json["sheet"][0]["hits"], "5");

    // With the question answered no, the search stops after its first hit, so one entry remains.
    r = run({"--set", "DateTimePicker2=2016-01-01", "--answer", "no", "search", "4"});
    EXPECT_EQ(r.json["hits"].size(), 1u);
    // A missing threshold is a usage error (2); a non-integer one fails with status 1 and a
    // message.
    EXPECT_EQ(run({"search"}).status, 2);
    r = run({"search", "vier"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json["messages"], nlohmann::json({"'vier' ist kein gültiger Integerwert"}));
}

}  // namespace
}  // namespace zw
