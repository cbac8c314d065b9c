#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "draws/DrawSnapshot.h"
#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

class TipsCli : public ::testing::Test {
protected:
    TipsCli() {
        home.writeDraws(std::vector<test::MadeUpDraw>{
            {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
            {"09.03.2016", {1, 2, 3, 4, 5, 6, 8}},
            {"09.03.2016", {10, 20, 30, 40, 50, 59, 9}},
            {"12.03.2016", {11, 21, 31, 41, 51, 52, 1}},
        });
    }
    test::TestHome home;
    test::CliRun run(std::vector<std::string> args) {
        return test::RunCliIn(home, std::move(args));
    }
    std::size_t stored() { return ReadAllDraws(home.database()).size(); }
};

TEST_F(TipsCli, TipFileSaveAndLoadKeepRowsAndTicketNumber) {
    auto r = run({"--json", "--set", "Edit1=3", "--set", "Edit2=11", "--set", "LosNr=77", "tipfile",
                  "save", home.path("a.tkz")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(home.readFile("a.tkz").substr(0, 10), "3,11,,,,\r\n");
    r = run({"--json", "tipfile", "load", home.path("a.tkz")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["losnr"], "77");
    EXPECT_EQ(r.json()["sheet"][0]["fields"][1], "11");
    r = run({"--json", "tipfile", "load", home.path("none.tkz")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(run({"tipfile", "copy", "x"}).status, 2);
}

TEST_F(TipsCli, TextSheetWritesTippTxtAndGivesItsPath) {
    const auto r = run({"--json", "--set", "DateTimePicker1=2016-03-05", "--set", "Edit1=3",
                        "--set", "Edit2=11", "--set", "Edit3=19", "--set", "Edit4=27", "--set",
                        "Edit5=35", "--set", "Edit6=43", "textsheet"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["path"], home.path("Tipp.txt"));
    EXPECT_NE(home.readFile("Tipp.txt").find(" 1. Tipp:  3   11"), std::string::npos);
}

TEST_F(TipsCli, EntryCorrectsTheRoundInViewOrAsksWithRound) {
    // Positioned on 09.03.2016 the view shows the second round: it alone is corrected.
    auto r = run({"--json", "--set", "DateTimePicker1=2016-03-09", "entry", "2016-03-09", "10",
                  "20", "30", "40", "50", "58", "9"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto draws = ReadAllDraws(home.database());
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[1].Zahlen[5], 6);
    EXPECT_EQ(draws[2].Zahlen[5], 58);

    // From another date the command must say which round.
    r = run({"--json", "--set", "DateTimePicker1=2016-03-05", "entry", "09.03.2016", "1", "2", "3",
             "4", "5", "7", "8"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(stored(), 4u);
    r = run({"--json", "--set", "DateTimePicker1=2016-03-05", "entry", "09.03.2016", "1", "2", "3",
             "4", "5", "7", "8", "--round", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    draws = ReadAllDraws(home.database());
    EXPECT_EQ(draws[1].Zahlen[5], 7);
    EXPECT_EQ(draws[2].Zahlen[5], 58);

    r = run({"--json", "entry", "2016-03-05", "1", "2", "3", "4", "5", "6", "7", "--add-round"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(stored(), 5u);
    EXPECT_EQ(run({"entry", "2016-03-05", "1", "2", "3", "4", "5", "60", "7"}).status, 2);
    EXPECT_EQ(run({"entry", "2016-03-05", "1", "2", "3", "--round", "3"}).status, 2);
}

TEST_F(TipsCli, EntryHelpNamesItsOptions) {
    const auto r = run({"entry", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--add-round"), std::string::npos);
    EXPECT_NE(r.out.find("--round 1|2"), std::string::npos);
}

TEST_F(TipsCli, DeleteAsksAndRemovesEveryRoundOfTheDateInView) {
    auto r = run({"--json", "--answer", "no", "--set", "DateTimePicker1=2016-03-09", "delete"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["deleted"].size(), 0u);
    EXPECT_EQ(stored(), 4u);
    r = run({"--json", "--set", "DateTimePicker1=2016-03-09", "delete"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.json()["deleted"].size(), 2u);
    EXPECT_EQ(r.json()["deleted"][1],
              nlohmann::json(
                  {{"date", "2016-03-09"}, {"numbers", {10, 20, 30, 40, 50, 59}}, {"bonus", 9}}));
    EXPECT_EQ(r.json()["view"]["date"], "2016-03-12");
    EXPECT_EQ(stored(), 2u);
}

}  // namespace
}  // namespace zw
