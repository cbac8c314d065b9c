#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/App.h"
#include "draws/DrawSnapshot.h"
#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::CliRun;

class Cli : public ::testing::Test {
protected:
    test::TestHome home;

    CliRun run(std::vector<std::string> args) { return test::RunCliIn(home, std::move(args)); }
};

TEST_F(Cli, ImportThenDrawsInFileOrder) {
    home.writeFile("h.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "1994-11-19,30,3,5,44,14,22,10\n1994-11-26,16,6,44,31,12,15,37\n");
    auto r = run({"--json", "import", home.path("h.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["added"], 2);
    // Start-up's positioning found no database yet and created it empty; its word about the
    // draw in view is no failure of the import.
    EXPECT_EQ(r.json()["messages"], nlohmann::json::array());
    EXPECT_EQ(r.json()["status"].size(), 2u);

    r = run({"--json", "draws", "--from", "20.11.1994"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto draws = r.json()["draws"];
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["date"], "1994-11-26");
    EXPECT_EQ(draws[0]["numbers"], nlohmann::json({16, 6, 44, 31, 12, 15}));
    EXPECT_EQ(draws[0]["bonus"], 37);

    r = run({"export"});
    EXPECT_EQ(r.out,
              "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
              "1994-11-19,30,3,5,44,14,22,10\n1994-11-26,16,6,44,31,12,15,37\n");
}

TEST_F(Cli, ImportCountsAddedKeptAndSkippedRowsHonestly) {
    home.writeDraws({{"19.11.1994", {30, 3, 5, 44, 14, 22, 10}}});
    home.writeFile("h.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "1994-11-19,30,3,5,44,14,22,10\n"
                   "1994-11-19,1,2,3,4,5,6,7\n"
                   "1994-11-26,16,6,44,31,12,15,37\n");
    const auto r = run({"--json", "import", home.path("h.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = r.json();
    EXPECT_EQ(json["added"], 1);
    EXPECT_EQ(json["kept"], 1);
    EXPECT_EQ(json["total"], 2);
    EXPECT_EQ(json["skipped"],
              nlohmann::json::parse(R"([{"line": 3, "reason": "für den 19.11.1994 ist eine )"
                                    R"(andere Ziehung gespeichert; sie wird nicht ersetzt"}])"));
    ASSERT_EQ(json["messages"].size(), 1u);
    EXPECT_NE(json["messages"][0].get<std::string>().find("Zeile 3: "), std::string::npos);
}

TEST_F(Cli, ABadImportRowFailsWithItsLineAndWritesNothing) {
    home.writeFile("bad.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "1994-11-19,30,3,5,44,14,22,10\n1994-11-26,16,6,44,31,12,x,37\n");
    const auto r = run({"--json", "import", home.path("bad.csv")});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.json()["messages"].size(), 1u);
    EXPECT_NE(r.json()["messages"][0].get<std::string>().find("Zeile 3"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(home.database()), 0u);
}

TEST_F(Cli, SetAndSaveAreReadBackAtTheNextStart) {
    auto r = run(
        {"--set", "CheckBox27=1", "--set", "UpDown3=4", "--set", "Edit1=07", "--save", "sheet"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = run({"--json", "sheet"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["sheet"][0]["fields"][0], "7");
    EXPECT_EQ(r.json()["sheet"].size(), 12u);
    EXPECT_EQ(r.json()["losnr"], "");
    EXPECT_NE(home.readFile("settings.reg").find("\"Chekcbox27\"=dword:00000001"),
              std::string::npos);
    EXPECT_NE(home.readFile("settings.reg").find("\"UpDown3\"=dword:00000004"), std::string::npos);
}

TEST_F(Cli, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> bad = {{"frobnicate"},
                                                       {},
                                                       {"--set", "CheckBox99=1", "sheet"},
                                                       {"--set", "UpDown3=x", "sheet"},
                                                       {"--set", "UpDown3=9", "sheet"},
                                                       {"--lock", "13", "sheet"},
                                                       {"--today", "soon", "sheet"},
                                                       {"sheet", "extra"}};
    for (const auto& args : bad)
        EXPECT_EQ(run(args).status, 2) << testing::PrintToString(args);
}

TEST_F(Cli, AMissingDatabaseIsAnIoErrorNotACrash) {
    // Start-up's positioning creates a missing database empty; it says so only to commands
    // that show the draw in view.
    auto r = run({"--json", "draws"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["messages"], nlohmann::json::array());
    EXPECT_EQ(r.json()["draws"], nlohmann::json::array());
    std::filesystem::remove(home.database());
    r = run({"--json", "sheet"});
    EXPECT_EQ(r.json()["messages"],
              nlohmann::json::array({"Lesen Sie zuerst die Daten der Ziehungen ein"}));

    // One that cannot be read is an I/O error naming the file.
    std::filesystem::remove(home.database());
    std::filesystem::create_directory(home.database());
    r = run({"--json", "draws"});
    EXPECT_EQ(r.status, 1);
    const auto messages = r.json()["messages"];
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().get<std::string>().find("ZahlenUK.dat"), std::string::npos);
}

TEST_F(Cli, MessagesListsAllFiftySixLines) {
    const auto r = run({"--json", "messages"});
    ASSERT_EQ(r.status, 0);
    const auto lines = r.json()["messageLines"];
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[16], "Stoppen");
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[52], "");
    EXPECT_EQ(lines[53], "");
    EXPECT_EQ(lines[12], "Schein Nr ");
}

}  // namespace
}  // namespace zw
