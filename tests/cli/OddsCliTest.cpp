// ziehwerk-cli odds and stats randomness: the exact odds of the sheet's rows or a file's, the
// refusal of bad figures, and the tests of chance on the date window.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/App.h"
#include "odds/OutcomeCounts.h"
#include "support/TestHome.h"

namespace zw {
namespace {

class OddsCli : public ::testing::Test {
protected:
    test::TestHome home;

    void SetUp() override {
        home.writeDraws({{"04.01.2020", {10, 11, 12, 13, 40, 41, 59}},
                         {"08.01.2020", {5, 12, 33, 40, 47, 59, 2}}});
    }

    int run(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
        args.insert(args.begin(), {"--home", home.home(), "--settings", home.settings(), "--today",
                                   "2020-01-11", "--set", "DateTimePicker2=2020-01-01"});
        std::ostringstream o, e;
        const int status = cli::RunCli("ziehwerk-cli", args, o, e, nullptr);
        if (out)
            *out = o.str();
        if (err)
            *err = e.str();
        return status;
    }

    std::string rowsFile(const std::string& text) {
        const std::string path = home.path("rows.csv");
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(OddsCli, OneRowOfTheSheetHasThePublishedOdds) {
    // row 1 filled; row 2 has a number twice and row 3 one number too few: both named
    std::string out, err;
    ASSERT_EQ(run({"--set", "Edit1=3", "--set", "Edit2=11", "--set", "Edit3=19", "--set",
                   "Edit4=29", "--set", "Edit5=41", "--set", "Edit6=58", "--json", "odds"},
                  &out, &err),
              0)
        << err;
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["rows"], nlohmann::json::parse("[[3,11,19,29,41,58]]"));
    EXPECT_EQ(json["outcomes"], 2388046122u);
    ASSERT_EQ(json["classes"].size(), 6u);
    EXPECT_EQ(json["classes"][1]["class"], "5+B");
    EXPECT_EQ(json["classes"][1]["prizeGbp"], 1000000);
    EXPECT_EQ(json["classes"][1]["best"], 6u * 53);
    EXPECT_EQ(json["classes"][0]["prizeGbp"], nullptr);
    EXPECT_EQ(json["classes"][5]["atLeastOne"], 4392375u * 53);
    EXPECT_NEAR(json["classes"][5]["randomAtLeastOne"].get<double>(), 4392375.0 / 45057474, 1e-12);
    EXPECT_EQ(json["anyPrize"], 4881884u * 53);
    EXPECT_EQ(json["anyCash"], 489509u * 53);
    EXPECT_DOUBLE_EQ(json["costGbp"].get<double>(), 2.0);
    EXPECT_NEAR(json["expectedReturnGbp"].get<double>(), 0.5778, 0.0001);
    EXPECT_FALSE(json.contains("jackpotShareGbp"));
    EXPECT_EQ(json["popular"], nlohmann::json::array());
}

// A file with a line that is not a row is refused, every bad line named: figures for the other
// rows would pass for the player's whole list (a row of five numbers left out unnoticed).
TEST_F(OddsCli, RowsOfAFileWithBadLinesAreRefusedAndNamed) {
    const std::string path = rowsFile(
        "# my rows\n1,2,3,4,5,6\n7;8;9;10;11;60\n\n5 12 33 40 47 "
        "59\n3,3,4,5,6,7\nx,1,2,3,4,5\n1,7,10,11,13\n");
    std::string out, err;
    ASSERT_EQ(run({"--json", "odds", "--rows", path}, &out, &err), 1) << err;
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["ignored"], nlohmann::json::parse(R"([
        {"row": 3, "reason": "60 ist keine Zahl von 1 bis 59", "reasonKey": "outOfRange"},
        {"row": 6, "reason": "3 doppelt", "reasonKey": "twice"},
        {"row": 7, "reason": "\"x\" ist keine Zahl", "reasonKey": "notANumber"},
        {"row": 8, "reason": "5 statt sechs Zahlen", "reasonKey": "count"}])"));
    EXPECT_FALSE(json.contains("classes"));
    ASSERT_EQ(json["messages"].size(), 1u);
    EXPECT_NE(json["messages"][0].get<std::string>().find(
                  ": Zeile 3 ist keine Reihe aus sechs Zahlen von 1 bis 59. (60 ist keine Zahl"),
              std::string::npos)
        << json["messages"];
}

TEST_F(OddsCli, RowsOfAFileWithCommentsAndAJackpot) {
    const std::string path = rowsFile("# my rows\n1,2,3,4,5,6\n\n5 12 33 40 47 59\n");
    std::string out, err;
    ASSERT_EQ(run({"--json", "odds", "--rows", path, "--jackpot", "5000000", "--sold", "30000000"},
                  &out, &err),
              0)
        << err;
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["rows"].size(), 2u);
    EXPECT_EQ(json["ignored"], nlohmann::json::array());
    EXPECT_GT(json["jackpotShareGbp"].get<double>(), 0);
    // 1-2-3-4-5-6 is famous, 5-12-33-40-47-59 the last draw
    ASSERT_EQ(json["popular"].size(), 2u);
    EXPECT_EQ(json["popular"][0]["row"], 2);
    EXPECT_EQ(json["popular"][1]["row"], 4);
    EXPECT_EQ(json["popular"][1]["reasons"][0], "die letzte Ziehung noch einmal");
    EXPECT_EQ(json["popular"][1]["reasonKeys"][0], "lastDrawRepeated");
}

TEST_F(OddsCli, TheTextFollowsTheChosenLanguage) {
    const std::string path = rowsFile("1,2,3,4,5,6\n7,13,22,38,45,58\n");
    std::string out, err;
    ASSERT_EQ(
        run({"odds", "--rows", path, "--jackpot", "10000000", "--sold", "30000000"}, &out, &err), 0)
        << err;
    EXPECT_NE(out.find("Gewinnchancen: über alle 2.388.046.122 möglichen Ziehungen"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("2 Richtige (Lucky Dip)"), std::string::npos) << out;
    EXPECT_NE(out.find("1 : 5,28"), std::string::npos) << out;  // two rows win "2" more often
    EXPECT_NE(out.find("davon Jackpotanteil 0,17 GBP"), std::string::npos) << out;
    EXPECT_NE(out.find("Reihe 1: viele spielen diese Reihe"), std::string::npos) << out;

    // English, as the window would show it: its texts and its decimal point.
    std::filesystem::create_directories(home.path("land"));
    home.writeFile("land/status.txt.en",
                   "Gewinnchancen=Chances of winning\n"
                   "über alle %1 möglichen Ziehungen mit Zusatzzahl=over all %1 possible draws\n");
    ASSERT_EQ(run({"--save", "language", "1"}, &out, &err), 0) << err;
    ASSERT_EQ(run({"odds", "--rows", path}, &out, &err), 0) << err;
    EXPECT_NE(out.find("Chances of winning: over all 2,388,046,122 possible draws"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("1 : 5.28"), std::string::npos) << out;
    // The JSON is the same in every language.
    ASSERT_EQ(run({"--json", "odds", "--rows", path}, &out, &err), 0) << err;
    EXPECT_EQ(nlohmann::json::parse(out)["popular"][0]["reasons"][0],
              "alle sechs Zahlen höchstens 31 (Geburtstage)");
}

TEST_F(OddsCli, BadFiguresAndEmptySheetsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"odds", "--jackpot", "-5", "--sold", "100"}, 2, "ist keine positive Zahl"},
        {{"odds", "--jackpot", "1e6", "--sold", "100"}, 2, "ist keine positive Zahl"},
        {{"odds", "--jackpot", "1.000.000", "--sold", "lots"}, 2, "ist keine positive Zahl"},
        {{"odds", "--jackpot", "1000000", "--sold", "2,5"}, 2, "ist keine ganze Zahl"},
        // German separators in a German run; the English ones are not German.
        {{"odds", "--jackpot", "1,000,000", "--sold", "100"}, 2, "ist keine positive Zahl"},
        {{"odds", "--jackpot", "1e6"}, 2, "gehen nur zusammen"},
        {{"--json", "odds"}, 1, "Keine gültige Tippreihe"},
        {{"--json", "odds", "--rows", "/nonexistent/rows.csv"},
         1,
         "/nonexistent/rows.csv: Datei oder Ordner nicht vorhanden"},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(run(c.args, &out, &err), c.status) << c.args.back();
        // usage errors on standard error, messages of the operation in the JSON
        const std::string said =
            c.status == 2 ? err : nlohmann::json::parse(out)["messages"].dump();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

// The window and the command line count the odds of the same number of rows at most, and say so
// with the numbers grouped as the language writes them.
TEST_F(OddsCli, MoreRowsThanCountedAreRefusedNamingTheCap) {
    std::string text;
    for (std::size_t r = 0; r <= odds::kMostCountedRows; ++r)
        text += "1,2,3,4,5," + std::to_string(6 + r % 54) + "\n";
    const std::string path = rowsFile(text);
    std::string out;
    EXPECT_EQ(run({"--json", "odds", "--rows", path}, &out), 1);
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["messages"], nlohmann::json({"Gewinnchancen für höchstens 10.000 Reihen; " +
                                                path + " enthält 10.001 Reihen."}));
    EXPECT_EQ(json.count("classes"), 0u);
}

TEST_F(OddsCli, RandomnessOnTooFewDrawsSaysSo) {
    std::string out, err;
    ASSERT_EQ(run({"--json", "stats", "randomness"}, &out, &err), 0) << err;
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["draws"], 2);
    EXPECT_EQ(json["counts"][11], 2);
    EXPECT_EQ(json["degreesOfFreedom"], 58);
    EXPECT_EQ(json["gaps"].size(), 59u);
    EXPECT_EQ(json["gaps"][0]["absent"], 2);
    EXPECT_NE(json["verdict"].get<std::string>().find("Zu wenige Ziehungen"), std::string::npos);
    for (const char* field : {"expected", "chiSquare", "pValue", "overdue20", "overdue20Expected"})
        EXPECT_TRUE(json.contains(field)) << field;
}

}  // namespace
}  // namespace zw
