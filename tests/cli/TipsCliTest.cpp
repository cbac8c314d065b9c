#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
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
    auto r = run({"--json", "--answer", "yes", "--set", "DateTimePicker1=2016-03-09", "entry",
                  "2016-03-09", "10", "20", "30", "40", "50", "58", "9"});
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
    r = run({"--json", "--answer", "yes", "--set", "DateTimePicker1=2016-03-05", "entry",
             "09.03.2016", "1", "2", "3", "4", "5", "7", "8", "--round", "1"});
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

TEST_F(TipsCli, EntryOverAStoredDrawWithoutAnExplicitYesChangesNothing) {
    const std::vector<std::string> replacing = {
        "--json", "--set",      "DateTimePicker1=2016-03-12",
        "entry",  "2016-03-12", "1",
        "2",      "3",          "4",
        "5",      "6",          "7"};
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{}, std::vector<std::string>{"--answer", "no"}}) {
        std::vector<std::string> args = answer;
        args.insert(args.end(), replacing.begin(), replacing.end());
        const auto r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(ReadAllDraws(home.database()).back().Zahlen[0], 11);
        if (answer.empty()) {
            ASSERT_EQ(r.json()["messages"].size(), 1u) << r.out;
            const std::string message = r.json()["messages"][0];
            EXPECT_NE(message.find("11  21  31  41  51  52"), std::string::npos) << message;
            EXPECT_NE(message.find("--answer yes"), std::string::npos) << message;
        }
    }
    // A new date replaces nothing and needs no yes; an explicit yes replaces.
    EXPECT_EQ(run({"entry", "2016-03-16", "1", "2", "3", "4", "5", "6", "7"}).status, 0);
    std::vector<std::string> confirmed = {"--answer", "yes"};
    confirmed.insert(confirmed.end(), replacing.begin(), replacing.end());
    ASSERT_EQ(run(confirmed).status, 0);
    const auto draws = ReadAllDraws(home.database());
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[3].Zahlen[0], 1);
}

TEST_F(TipsCli, EntryHelpNamesItsOptions) {
    const auto r = run({"entry", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--add-round"), std::string::npos);
    EXPECT_NE(r.out.find("--round 1|2"), std::string::npos);
}

TEST_F(TipsCli, DeleteWithoutAnExplicitYesChangesNothingAndFails) {
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{}, std::vector<std::string>{"--answer", "no"}}) {
        std::vector<std::string> args = answer;
        for (const char* a : {"--json", "--set", "DateTimePicker1=2016-03-12", "delete"})
            args.push_back(a);
        const auto r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.json()["deleted"].size(), 0u);
        EXPECT_EQ(stored(), 4u);
        if (answer.empty()) {
            // It says what would go and how to confirm.
            ASSERT_EQ(r.json()["messages"].size(), 1u);
            const std::string message = r.json()["messages"][0];
            EXPECT_NE(message.find("11  21  31  41  51  52"), std::string::npos) << message;
            EXPECT_NE(message.find("--answer yes"), std::string::npos) << message;
        }
    }
}

TEST_F(TipsCli, DeleteRemovesEveryRoundOfTheDateInViewOrOneRound) {
    auto r = run({"--json", "--answer", "yes", "--set", "DateTimePicker1=2016-03-09", "delete",
                  "--round", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.json()["deleted"].size(), 1u);
    EXPECT_EQ(r.json()["deleted"][0]["numbers"], nlohmann::json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.json()["view"]["date"], "2016-03-09");
    EXPECT_EQ(stored(), 3u);

    // The night has one round left: there is no second.
    r = run({"--json", "--answer", "yes", "--set", "DateTimePicker1=2016-03-09", "delete",
             "--round", "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["deleted"].size(), 0u);
    EXPECT_EQ(stored(), 3u);

    home.writeDraws(std::vector<test::MadeUpDraw>{
        {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
        {"09.03.2016", {1, 2, 3, 4, 5, 6, 8}},
        {"09.03.2016", {10, 20, 30, 40, 50, 59, 9}},
        {"12.03.2016", {11, 21, 31, 41, 51, 52, 1}},
    });
    r = run({"--json", "--answer", "yes", "--set", "DateTimePicker1=2016-03-09", "delete"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.json()["deleted"].size(), 2u);
    EXPECT_EQ(r.json()["deleted"][1],
              nlohmann::json(
                  {{"date", "2016-03-09"}, {"numbers", {10, 20, 30, 40, 50, 59}}, {"bonus", 9}}));
    EXPECT_EQ(r.json()["view"]["date"], "2016-03-12");
    EXPECT_EQ(stored(), 2u);
    EXPECT_EQ(run({"delete", "--round", "3"}).status, 2);
}

TEST_F(TipsCli, EntryOfADateAfterTodayIsRefused) {
    // The runs take 12.12.2026 as today.
    const auto r = run({"--json", "entry", "2026-12-16", "1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.json()["messages"].size(), 1u);
    EXPECT_NE(r.json()["messages"][0].get<std::string>().find("16.12.2026"), std::string::npos);
    EXPECT_EQ(stored(), 4u);
}

TEST_F(TipsCli, NamesListsEverySettableNameWithItsRange) {
    const auto r = run({"--json", "names"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json result = r.json();
    std::map<std::string, nlohmann::json> byName;
    for (const auto& entry : result["names"])
        byName[entry["name"].get<std::string>()] = entry;
    EXPECT_EQ(byName["CheckBox17"]["kind"], "0/1");
    EXPECT_EQ(byName["CheckBox17"]["min"], 0);
    EXPECT_EQ(byName["CheckBox17"]["max"], 1);
    // What each name is on the window: its label and page, a tip field its row and field.
    EXPECT_EQ(byName["CheckBox2"]["label"], "Zahlen die besonders oft gezogen wurden bevorzugen");
    EXPECT_EQ(byName["CheckBox2"]["page"], "Berechnung / Statistisch");
    EXPECT_EQ(byName["UpDown1"]["label"], "Quersummen von bis im Tipp zulassen");
    EXPECT_EQ(byName["Edit43"]["row"], 7);
    EXPECT_EQ(byName["Edit43"]["field"], 1);
    EXPECT_EQ(byName["Edit43"]["label"], "Reihe 7, Feld 1");
    EXPECT_EQ(byName["Edit43"]["page"], "Lottotipp");
    EXPECT_FALSE(byName["CheckBox2"].contains("row"));
    EXPECT_EQ(byName["JackpotEdit"]["kind"], "text");
    EXPECT_EQ(result["languages"][6]["name"], "Polski");
    EXPECT_EQ(byName["UpDown7"]["kind"], "integer");
    EXPECT_TRUE(byName["UpDown7"]["max"].is_number());
    EXPECT_EQ(byName["Edit1"]["kind"], "text");
    EXPECT_EQ(byName["DateTimePicker1"]["min"], "1994-11-19");
    for (const char* name : {"UpdateServer", "ProxyHostEdit", "LosNr", "HttpTimeout"})
        EXPECT_TRUE(byName.count(name)) << name;
    // Every name listed is accepted by --set.
    for (const auto& [name, entry] : byName) {
        std::string value = "1";
        if (entry["kind"] == "date")
            value = "2016-03-05";
        else if (entry.contains("min"))
            value = std::to_string(entry["min"].get<int>());
        EXPECT_EQ(run({"--set", name + "=" + value, "names"}).status, 0) << name;
    }
}

TEST_F(TipsCli, UpdateWithoutAServerFailsAndSaysHowToSetOne) {
    const auto r = run({"--json", "update"});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.json()["messages"].size(), 1u);
    const std::string message = r.json()["messages"][0];
    EXPECT_NE(message.find("--set UpdateServer="), std::string::npos) << message;
}

}  // namespace
}  // namespace zw
