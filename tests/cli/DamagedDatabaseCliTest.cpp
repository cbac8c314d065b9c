// A database with records no writer of ours makes: start-up names them once, import refuses to
// merge into it, check lists them, and the other operations run without undefined behaviour.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"
#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

class DamagedDatabase : public ::testing::Test {
protected:
    test::TestHome home;

    void SetUp() override {
        std::vector<TZiehung> draws;
        for (const char* date : {"27.02.2016", "02.03.2016", "05.03.2016", "09.03.2016"})
            draws.push_back(test::MakeDraw({date, {3, 12, 25, 33, 41, 59, 7}}));
        draws[0].Datum = std::numeric_limits<double>::quiet_NaN();
        draws[2].Zahlen[5] = 60;
        draws[3].Datum = 1e300;
        home.writeDraws(draws);
    }
};

TEST_F(DamagedDatabase, StartUpNamesTheDamagedRecordsOnce) {
    const auto r = test::RunCliIn(home, {"--json", "sheet"});
    const auto messages = r.json()["messages"];
    ASSERT_EQ(messages.size(), 1u) << r.out;
    const std::string text = messages[0];
    EXPECT_NE(text.find("Position 0: Datum ist keine endliche Zahl"), std::string::npos) << text;
    EXPECT_NE(text.find("Position 2: Zahl 6 (60)"), std::string::npos) << text;
    EXPECT_NE(text.find("Position 3: Datum liegt nicht zwischen"), std::string::npos) << text;
    EXPECT_EQ(text.find("Position 1"), std::string::npos) << text;
}

TEST_F(DamagedDatabase, ImportRefusesToMergeAndSaysWhy) {
    const std::string before = home.readFile("ZahlenUK.dat");
    home.writeFile("new.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "12.03.2016,1,2,3,4,5,6,7\n16.03.2016,1,2,3,4,5,6,7\n");
    const auto r = test::RunCliIn(home, {"--json", "import", home.path("new.csv")});
    EXPECT_EQ(r.status, 1);
    const auto messages = r.json()["messages"];
    ASSERT_EQ(messages.size(), 2u) << r.out;
    const std::string text = messages[1];
    EXPECT_NE(text.find("beschädigte Datensätze"), std::string::npos) << text;
    EXPECT_NE(text.find("nichts importiert"), std::string::npos) << text;
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
}

TEST_F(DamagedDatabase, CheckListsThemAndFails) {
    auto r = test::RunCliIn(home, {"--json", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["records"], 4);
    const auto damaged = r.json()["damaged"];
    ASSERT_EQ(damaged.size(), 3u);
    EXPECT_EQ(damaged[0]["index"], 0);
    EXPECT_EQ(damaged[1]["index"], 2);
    EXPECT_EQ(damaged[2]["index"], 3);
    EXPECT_NE(damaged[1]["reason"].get<std::string>().find("(60)"), std::string::npos);

    r = test::RunCliIn(home, {"check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Datensätze: 4, beschädigt: 3"), std::string::npos) << r.out;

    // A night holds at most two rounds and never the same draw twice.
    home.writeDraws(std::vector<test::MadeUpDraw>{{"12.09.2026", {1, 2, 3, 4, 5, 6, 7}},
                                                  {"12.09.2026", {6, 5, 4, 3, 2, 1, 7}},
                                                  {"16.09.2026", {1, 2, 3, 4, 5, 6, 7}},
                                                  {"16.09.2026", {8, 9, 10, 11, 12, 13, 14}},
                                                  {"16.09.2026", {15, 16, 17, 18, 19, 20, 21}}});
    r = test::RunCliIn(home, {"--json", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["damaged"], nlohmann::json::parse(R"([
                  {"index": 1, "reason": "dieselbe Ziehung am 12.09.2026 zweimal"},
                  {"index": 4, "reason": "dritte Ziehung am 16.09.2026"}])"));

    home.writeDraws(std::vector<test::MadeUpDraw>{{"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}});
    r = test::RunCliIn(home, {"--json", "check"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["records"], 1);
    EXPECT_TRUE(r.json()["damaged"].empty());
}

TEST_F(DamagedDatabase, OtherOperationsRunOverThem) {
    // Under the sanitizers these would report any undefined behaviour in the date code.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--json", "draws"},
                                                 {"--json", "view", "prev", "prev", "next"},
                                                 {"--json", "stats", "distribution"},
                                                 {"export"}}) {
        const auto r = test::RunCliIn(home, args);
        EXPECT_LE(r.status, 1) << args[1] << r.err;
    }
    const auto r = test::RunCliIn(home, {"--json", "draws"});
    EXPECT_EQ(r.json()["draws"].back()["date"], "\?\?\?\?-\?\?-\?\?");  // the huge date
}

// A database cut 16 bytes into its last record (a crash or an interrupted copy): the fragment
// is damage that check and start-up name, and no change rewrites the file or appends behind it.
TEST(CutDatabase, IsNamedAsDamageAndLeftAsItIs) {
    test::TestHome home;
    home.writeDraws(std::vector<test::MadeUpDraw>{{"16.09.2026", {1, 2, 3, 4, 5, 6, 7}},
                                                  {"19.09.2026", {2, 3, 4, 5, 6, 7, 8}}});
    const std::string whole = home.readFile("ZahlenUK.dat");
    home.writeFile("ZahlenUK.dat", whole + whole.substr(0, 16));
    const std::string before = home.readFile("ZahlenUK.dat");

    auto r = test::RunCliIn(home, {"--json", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["records"], 2);
    ASSERT_EQ(r.json()["damaged"].size(), 1u) << r.out;
    EXPECT_EQ(r.json()["damaged"][0]["index"], 2);
    EXPECT_EQ(r.json()["damaged"][0]["reason"],
              "unvollständiger Datensatz am Dateiende (16 von 32 Bytes)");

    r = test::RunCliIn(home, {"--json", "sheet"});
    ASSERT_EQ(r.json()["messages"].size(), 1u) << r.out;
    EXPECT_NE(r.json()["messages"][0].get<std::string>().find(
                  "Position 2: unvollständiger Datensatz am Dateiende"),
              std::string::npos)
        << r.out;

    home.writeFile("new.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "23.09.2026,1,2,3,4,5,6,7\n");
    r = test::RunCliIn(home, {"--json", "import", home.path("new.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.json()["messages"].back().get<std::string>().find(
                  "endet mitten in einem Datensatz (16 Bytes); die Datei bleibt, wie sie ist."),
              std::string::npos)
        << r.out;
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);

    // The record-wise append of the update refuses too.
    TZiehungsDatei file;
    file.Oeffnen(home.database());
    EXPECT_THROW(file.Append(test::MakeDraw({"23.09.2026", {1, 2, 3, 4, 5, 6, 7}})), IoError);
    file.Schliessen();
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
}

// The last Saturday moved behind the two rounds of the Wednesday before it.
class OutOfOrderDatabase : public ::testing::Test {
protected:
    test::TestHome home;

    void SetUp() override {
        home.writeDraws(std::vector<test::MadeUpDraw>{{"16.09.2026", {1, 2, 3, 4, 5, 6, 7}},
                                                      {"19.09.2026", {2, 3, 4, 5, 6, 7, 8}},
                                                      {"26.09.2026", {3, 4, 5, 6, 7, 8, 9}},
                                                      {"23.09.2026", {4, 5, 6, 7, 8, 9, 10}},
                                                      {"23.09.2026", {5, 6, 7, 8, 9, 10, 11}}});
    }
};

TEST_F(OutOfOrderDatabase, CheckStartUpAndImportTreatItAsDamage) {
    auto r = test::RunCliIn(home, {"--json", "check"});
    EXPECT_EQ(r.status, 1);
    const auto damaged = r.json()["damaged"];
    ASSERT_EQ(damaged.size(), 2u) << r.out;
    EXPECT_EQ(damaged[0]["index"], 3);
    EXPECT_EQ(damaged[1]["index"], 4);
    EXPECT_NE(damaged[0]["reason"].get<std::string>().find("nicht in Datumsfolge"),
              std::string::npos);

    r = test::RunCliIn(home, {"--json", "sheet"});
    ASSERT_EQ(r.json()["messages"].size(), 1u) << r.out;
    EXPECT_NE(r.json()["messages"][0].get<std::string>().find("Position 3: Datum 23.09.2026"),
              std::string::npos);

    const std::string before = home.readFile("ZahlenUK.dat");
    home.writeFile("new.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "30.09.2026,1,2,3,4,5,6,7\n");
    r = test::RunCliIn(home, {"--json", "import", home.path("new.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
}

TEST_F(OutOfOrderDatabase, BothAnalysesEnd) {
    // The parameter analysis went round 26.09 -> 23.09 -> 26.09 for ever.
    auto r = test::RunCliIn(
        home, {"--json", "--set", "DateTimePicker1=2026-09-16", "analyse", "params", "4711"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const auto messages = r.json()["messages"];
    ASSERT_EQ(messages.size(), 2u) << r.out;
    EXPECT_NE(messages[1].get<std::string>().find("nicht in Datumsfolge"), std::string::npos);
    EXPECT_EQ(r.json()["draws"], 2);  // 19.09 and 26.09

    r = test::RunCliIn(
        home, {"--json", "--set", "DateTimePicker1=2026-09-16", "analyse", "similarity", "7"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
}  // namespace zw
