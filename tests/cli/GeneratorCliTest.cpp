#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numeric>

#include "cli/App.h"
#include "draws/Dates.h"
#include "support/CliRun.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::CliRun;

class GeneratorCli : public ::testing::Test {
protected:
    test::TestHome home;

    // Eighty made-up draws on Wednesdays and Saturdays up to the autumn of 2026.
    void writeHistory() {
        home.writeDraws(test::SyntheticDraws(80, DateFromCivil(2026, 3, 4), 2026));
    }

    CliRun run(std::vector<std::string> args) { return test::RunCliIn(home, std::move(args)); }
};

TEST_F(GeneratorCli, RandomPrintsTheGeneratorsValuesFromTheSeed) {
    auto r = run({"--seed", "0", "--json", "random", "10", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["values"], nlohmann::json({0, 0, 8, 2}));
    r = run({"--seed", "0", "random", "10"});
    EXPECT_EQ(r.out, "0\n");
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"random"}, {"random", "x"}, {"random", "10", "-1"}, {"random", "1", "2", "3"}})
        EXPECT_EQ(run(bad).status, 2) << bad.size();
}

TEST_F(GeneratorCli, LuckySetsTheStateOrReportsTheBadText) {
    auto r = run({"--json", "lucky", "-1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["state"], 4294967295u);
    r = run({"--seed", "0", "--json", "lucky", "zwölf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["messages"], nlohmann::json({"Fehler bei Eingabe der Zufallszahl"}));
    EXPECT_EQ(r.json()["state"], 1);    // advanced once by the suggestion
    r = run({"--seed", "1", "lucky"});  // no text: the suggestion stays
    EXPECT_EQ(r.out, "3137\n");
}

TEST_F(GeneratorCli, CalcFromTheSameSeedGivesTheSameTwelveSortedRows) {
    writeHistory();
    const auto first = run({"--seed", "12345", "--json", "calc"});
    const auto second = run({"--seed", "12345", "--json", "calc"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const auto sheet = first.json()["sheet"];
    EXPECT_EQ(sheet, second.json()["sheet"]);
    ASSERT_EQ(sheet.size(), 12u);
    for (const auto& row : sheet) {
        std::vector<int> numbers;
        for (const auto& field : row["fields"])
            numbers.push_back(std::stoi(field.get<std::string>()));
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        EXPECT_EQ(row["sum"], std::to_string(std::accumulate(numbers.begin(), numbers.end(), 0)));
    }
    EXPECT_GT(first.json()["runs"].get<int>(), 11);
    EXPECT_EQ(first.json()["status"][1], "Tipps wurden neu berechnet");
    EXPECT_EQ(first.json()["view"]["date"], "2026-12-05");  // the last draw again
    EXPECT_NE(run({"--seed", "54321", "--json", "calc"}).json()["sheet"], sheet);
}

TEST_F(GeneratorCli, PoolPrintsAllCellsAndTheReviewIsConfirmedUnchanged) {
    writeHistory();
    const auto plain = run({"--json", "pool"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const auto cells = plain.json()["cells"];
    ASSERT_EQ(cells.size(), 501u);
    const int poolCount = plain.json()["poolCount"];
    EXPECT_GT(poolCount, 59);
    for (int p = 0; p <= poolCount; ++p)
        EXPECT_NE(cells[static_cast<std::size_t>(p)], 0) << p;
    const auto reviewed = run({"--set", "CheckBox20=1", "--json", "pool"});
    ASSERT_EQ(reviewed.status, 0) << reviewed.err;
    EXPECT_EQ(reviewed.json()["cells"], cells);
    EXPECT_EQ(run({"--set", "CheckBox15=1", "--set", "CheckBox14=0", "--set", "CheckBox10=0",
                   "--json", "pool"})
                  .json()["poolCount"],
              -1);
}

}  // namespace
}  // namespace zw
