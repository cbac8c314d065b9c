#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::CliRun;

// The hand-counted November history of the analysis tests: rows 1 and 2 locked, one row asked
// for, so every calculation keeps them (the counts are worked out in ParameterAnalysisTest).
class AnalyseCli : public ::testing::Test {
protected:
    test::TestHome home;
    std::filesystem::path folderBefore = std::filesystem::current_path();

    AnalyseCli() {
        home.writeDraws(std::vector<test::MadeUpDraw>{
            {"01.11.2025", {7, 8, 9, 11, 12, 13, 14}},
            {"05.11.2025", {1, 2, 3, 21, 22, 23, 4}},
            {"08.11.2025", {10, 20, 30, 40, 50, 5, 59}},
            {"12.11.2025", {1, 2, 3, 4, 5, 6, 10}},
            {"15.11.2025", {31, 32, 33, 34, 35, 36, 37}},
        });
        // The shell's folder is not Home: no report may land there.
        std::filesystem::create_directories(home.path("elsewhere"));
        std::filesystem::current_path(home.path("elsewhere"));
    }
    ~AnalyseCli() override { std::filesystem::current_path(folderBefore); }

    CliRun run(std::vector<std::string> args) {
        std::vector<std::string> all = {"--set", "DateTimePicker1=2025-11-01"};
        const std::vector<std::string> rows = {"1",  "2",  "3",  "4",  "5",  "6",
                                               "10", "20", "30", "40", "50", "59"};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            all.push_back("--set");
            all.push_back("Edit" + std::to_string(i + 1) + "=" + rows[i]);
        }
        all.insert(all.end(), {"--set", "UpDown8=1", "--lock", "1,2", "--json"});
        all.insert(all.end(), args.begin(), args.end());
        return test::RunCliIn(home, all);
    }
};

TEST_F(AnalyseCli, ParamsGivesTheTablesAsNumbersAndWritesTestTxt) {
    auto r = run({"analyse", "params", "4711"});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    const auto json = r.json();
    EXPECT_EQ(json["draws"], 5);
    EXPECT_EQ(json["saturday"],
              nlohmann::json::parse("[[4,0],[1,0],[0,0],[0,0],[0,0],[0,1],[0,0]]"));
    EXPECT_EQ(json["wednesday"],
              nlohmann::json::parse("[[1,1],[0,0],[0,0],[0,1],[0,0],[0,0],[1,0]]"));
    EXPECT_FALSE(json.contains("control"));
    EXPECT_EQ(json["path"], home.path("Test.txt"));
    EXPECT_TRUE(std::filesystem::exists(home.path("Test.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(home.path("elsewhere")));
    // Nothing was opened: the status bar says where the report is.
    EXPECT_EQ(json["status"][1], "Der Bericht liegt in " + home.path("Test.txt"));

    r = run({"--set", "CheckBox36=1", "analyse", "params", "4711"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["control"]["saturday"].size(), 7u);
    EXPECT_EQ(r.json()["control"]["wednesday"][0].size(), 2u);
}

TEST_F(AnalyseCli, ALuckyNumberOrStopCountThatIsNoNumberIsAMessageNotACrash) {
    std::filesystem::remove(home.path("Test.txt"));
    auto r = run({"analyse", "params", "viel Glück"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["messages"], nlohmann::json({"Fehler bei Eingabe der Zufallszahl"}));
    EXPECT_TRUE(r.json()["path"].is_null());
    EXPECT_FALSE(std::filesystem::exists(home.path("Test.txt")));

    r = run({"analyse", "similarity", "sieben"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["messages"], nlohmann::json({"'sieben' ist kein gültiger Integerwert"}));
}

TEST_F(AnalyseCli, SimilarityWritesTestRtfInTheProgramDirectory) {
    auto r = run({"analyse", "similarity", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["path"], home.path("Test.rtf"));
    // Against earlier draws: 1 2 3 4 5 6 shares 3 with the draw of 05.11 and 1 with that of 08.11;
    // the other four pairs share nothing.
    EXPECT_EQ(r.json()["tables"][0], nlohmann::json::parse("[4,1,0,1,0,0,0]"));
    EXPECT_TRUE(std::filesystem::exists(home.path("Test.rtf")));
}

TEST_F(AnalyseCli, AnUnknownAnalysisIsAUsageError) {
    EXPECT_EQ(run({"analyse", "lotto", "1"}).status, 2);
    EXPECT_EQ(run({"analyse", "params"}).status, 2);
}

}  // namespace
}  // namespace zw
