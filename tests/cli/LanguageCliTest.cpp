#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "cli/App.h"
#include "support/CliRun.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"
#include "ui/DescriptionFile.h"

namespace zw {
namespace {

using Result = test::CliRun;

class LanguageCli : public ::testing::Test {
protected:
    test::TestHome home;

    Result run(std::vector<std::string> args) { return test::RunCliIn(home, std::move(args)); }
};

TEST_F(LanguageCli, ChoosesALanguageAndPrintsTheMessageLines) {
    std::filesystem::create_directories(home.path("land"));
    home.writeFile("land/bezeich.txt",
                   LanguageFileBytes({"Form1", "TabSheet1", "Lottotipp", "", "0"}));
    std::vector<std::string> english(56, "x");
    english[24] = "Line";
    home.writeFile("land/meldungen.txt.en", LanguageFileBytes(english));

    auto r = run({"--json", "--save", "language", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["messageLines"].size(), 56u);
    EXPECT_EQ(json["messageLines"][24], "Line");
    EXPECT_NE(home.readFile("settings.reg").find("\"Sprache\"=dword:00000001"), std::string::npos);

    // The next start applies the stored language again.
    r = run({"messages"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("24\tLine\n"), std::string::npos);
}

// Failures of the draws and refusals of the command line itself speak the chosen language.
TEST_F(LanguageCli, FailuresAreSaidInTheChosenLanguage) {
    std::filesystem::copy(test::DataDir() + "land", home.path("land"));
    home.writeDraws({{"02.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    ASSERT_EQ(run({"--save", "language", "1"}).status, 0);

    home.writeFile("bad.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "2016-03-05,1,2,3,4,5,60,7\n");
    auto r = run({"--json", "import", home.path("bad.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["messages"],
              nlohmann::json({home.path("bad.csv") + ", Line 2: invalid number \"60\""}));

    r = run({"--json", "delete"});
    EXPECT_EQ(r.status, 1);
    const std::string said = r.json()["messages"].back();
    EXPECT_NE(said.find("\nNot confirmed: this step destroys data"), std::string::npos) << said;

    TZiehung damaged = test::MakeDraw({"05.03.2016", {1, 2, 3, 4, 5, 6, 7}});
    damaged.Zahlen[1] = 60;
    home.writeDraws(std::vector<TZiehung>{damaged});
    r = run({"--json", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["damaged"][0]["reason"], "number 2 (60) is not between 1 and 59");

    // A wrong value on the command line too.
    r = run({"--set", "UpDown1=x", "messages"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "ziehwerk-cli: --set UpDown1: \"x\" is not a whole number\n");
    r = run({"wheel", "spin"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "ziehwerk-cli: wheel: \"spin\" is none of: build, verify, history\n");
}

// The text of the wheel commands is the page "Systeme"'s, in the chosen language; their JSON is
// the same in every language.
TEST_F(LanguageCli, WheelTextsFollowTheChosenLanguage) {
    std::filesystem::copy(test::DataDir() + "land", home.path("land"));
    home.writeDraws({{"02.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    home.writeFile("wheel.csv", "1,2,3,4,5,6\n3,12,25,1,2,4\n");
    const std::vector<std::string> verify{
        "wheel", "verify", home.path("wheel.csv"), "--pool", "1-6", "--guarantee", "2if2"};
    const std::vector<std::string> history{"wheel", "history", home.path("wheel.csv")};
    const std::vector<std::string> missing{"wheel", "history", home.path("none.csv")};
    const auto json = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "--json");
        return run(args).json();
    };
    const nlohmann::json verifyJson = json(verify);
    const nlohmann::json historyJson = json(history);

    auto r = run(verify);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("2 Reihen: mindestens 2 Richtige, wenn 2 der 6 gezogenen Zahlen unter "
                         "den 6 Zahlen des Pools sind; Einsatz 4 GBP je Ziehung\n"
                         "Untere Schranke: 1 Reihen"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("garantiert: geprüft über alle 15 Kombinationen\n"), std::string::npos);
    r = run(history);
    EXPECT_NE(r.out.find("Rückblick seit dem 02.03.2016: 1 Ziehungen, Einsatz 4 GBP"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(json(missing)["messages"],
              nlohmann::json({home.path("none.csv") + ": Datei oder Ordner nicht vorhanden"}));

    ASSERT_EQ(run({"--save", "language", "1"}).status, 0);
    r = run(verify);
    EXPECT_NE(r.out.find("2 lines: at least 2 matches if 2 of the 6 drawn numbers are among the 6 "
                         "numbers of the pool; stake 4 GBP per draw\nLower bound: 1 lines"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("guaranteed: checked over all 15 combinations\n"), std::string::npos);
    r = run(history);
    EXPECT_NE(r.out.find("Look back since 02.03.2016: 1 draws, stake 4 GBP"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("3 matches: 1 times, "), std::string::npos) << r.out;
    EXPECT_EQ(json(missing)["messages"],
              nlohmann::json({home.path("none.csv") + ": No such file or folder"}));

    auto again = json(verify);
    again.erase("seconds");
    auto before = verifyJson;
    before.erase("seconds");
    EXPECT_EQ(again, before);
    EXPECT_EQ(json(history), historyJson);
}

// "language N" counts the menu's items, says which language it chose, and the names come in it.
TEST_F(LanguageCli, TheNumbersFollowTheMenuAndTheChosenLanguageIsSaid) {
    std::filesystem::copy(test::DataDir() + "land", home.path("land"));
    auto r = run({"--save", "language", "6"});  // the seventh item: Polnisch
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Język: Polski\n");
    EXPECT_NE(home.readFile("settings.reg").find("\"Sprache\"=dword:00000008"), std::string::npos);
    EXPECT_NE(run({"language", "--help"}).out.find("6 Polski, 7 Čeština, 8 Nederlands"),
              std::string::npos);

    ASSERT_EQ(run({"--save", "language", "1"}).status, 0);
    r = run({"--json", "names"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto names = r.json();  // kept: a loop over a temporary's member would dangle
    for (const auto& entry : names["names"])
        if (entry["name"] == "Edit43") {
            EXPECT_EQ(entry["label"], "row 7, field 1");
            EXPECT_EQ(entry["row"], 7);
            EXPECT_EQ(entry["field"], 1);
            EXPECT_FALSE(entry["page"].get<std::string>().empty());
        }
}

// A jackpot typed the German way reads as the same amount after a switch to English, and the
// command line takes the chosen language's separators.
TEST_F(LanguageCli, TheJackpotKeepsItsAmountAcrossALanguageSwitch) {
    std::filesystem::copy(test::DataDir() + "land", home.path("land"));
    home.writeDraws({{"02.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    auto r = run({"--save", "--set", "JackpotEdit=20.000.000", "--set", "SoldRowsEdit=30.000.000",
                  "language", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(home.readFile("settings.reg").find("\"Jackpot\"=\"20,000,000\""), std::string::npos)
        << home.readFile("settings.reg");
    r = run({"--set", "Edit1=1", "--set", "Edit2=2", "--set", "Edit3=3", "--set", "Edit4=4",
             "--set", "Edit5=5", "--set", "Edit6=6", "odds"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("20,000,000 GBP"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("not a positive number"), std::string::npos) << r.out;
    r = run({"--json", "--set", "Edit1=1", "--set", "Edit2=2", "--set", "Edit3=3", "--set",
             "Edit4=4", "--set", "Edit5=5", "--set", "Edit6=6", "odds", "--jackpot", "5,000,000",
             "--sold", "30000000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(r.json()["jackpotShareGbp"].get<double>(), 0);
}

TEST_F(LanguageCli, ANumberOutsideTheMenuIsAUsageError) {
    for (const char* bad : {"9", "-1", "en", ""})
        EXPECT_EQ(run({"language", bad}).status, 2) << bad;
    EXPECT_EQ(run({"language"}).status, 2);
}

TEST_F(LanguageCli, AnUnreadableFileEndsWithStatusOne) {
    home.writeDraws(std::vector<test::MadeUpDraw>{});  // no word about a missing database
    std::filesystem::create_directories(home.path("land/bezeich.txt"));
    const auto r = run({"--json", "language", "5"});
    EXPECT_EQ(r.status, 1);
    // Start-up applies the stored language (German) first and shows the same error.
    const auto messages = nlohmann::json::parse(r.out)["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].get<std::string>().find("bezeich.txt"), std::string::npos);
}

}  // namespace
}  // namespace zw
