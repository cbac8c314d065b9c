// The history holds two games, 6 from 49 until 07.10.2015 and 6 from 59 since 10.10.2015: the
// tests of chance and the look-back count each draw in its own game, on the real history.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "support/CliRun.h"
#include "support/SharedData.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"
#include "wheel/Constructions.h"
#include "wheel/Numbers.h"

namespace zw {
namespace {

using ::testing::HasSubstr;

const std::string kShared = test::SharedDataDir();
const std::string kSingle = kShared + "uk-lotto-draws.csv";
const std::string kTwoRounds = kShared + "uk-lotto-draws-2026-two-rounds.csv";

class GameEras : public ::testing::Test {
protected:
    test::TestHome home;
    std::vector<TZiehung> whole;

    void SetUp() override {
        ZW_REQUIRE_SHARED_DATA(
            std::filesystem::exists(kSingle) && std::filesystem::exists(kTwoRounds), kShared);
        MergeNewDates(whole, ReadDrawCsvFile(kSingle));
        MergeNewDates(whole, ReadDrawCsvFile(kTwoRounds));
        home.writeDraws(whole);
    }

    test::CliRun run(std::vector<std::string> args) { return test::RunCliIn(home, args); }
};

TEST_F(GameEras, TheTestOfChanceCountsOneGameAndSaysWhatItLeftOut) {
    // Known answers from an independent computation over the two CSV files: 1,179 draws of 6 from
    // 59 (number 1 drawn 108 times), chi-square 42.0162 with 58 degrees of freedom, p 0.94342;
    // 2,065 draws of 6 from 49, chi-square 55.7484 with 48, p 0.20636.
    struct Case {
        std::vector<std::string> args;
        int draws;
        double chiSquare, pValue;
        int leftOut;
        std::string era;
    };
    const Case cases[] = {
        {{"--set", "DateTimePicker2=2015-10-07"}, 1179, 42.0162060375, 0.9434176593, 1, "6/59"},
        {{"--set", "DateTimePicker2=1994-11-19"}, 1179, 42.0162060375, 0.9434176593, 2065, "6/59"},
        {{"--set", "DateTimePicker2=2010-01-02"}, 1179, 42.0162060375, 0.9434176593, 602, "6/59"},
        {{"--set", "DateTimePicker2=1994-11-19", "--era", "6/49"},
         2065,
         55.7483642097,
         0.2063625079,
         1179,
         "6/49"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--json"};
        std::vector<std::string> rest = c.args;
        auto era = std::find(rest.begin(), rest.end(), "--era");
        std::vector<std::string> eraArgs(era, rest.end());
        rest.erase(era, rest.end());
        args.insert(args.end(), rest.begin(), rest.end());
        args.insert(args.end(), {"stats", "randomness"});
        args.insert(args.end(), eraArgs.begin(), eraArgs.end());
        const auto r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto json = r.json();
        EXPECT_EQ(json["draws"], c.draws) << c.args[1];
        EXPECT_NEAR(json["chiSquare"].get<double>(), c.chiSquare, 1e-6) << c.args[1];
        EXPECT_NEAR(json["pValue"].get<double>(), c.pValue, 1e-8) << c.args[1];
        EXPECT_EQ(json["counted"]["era"], c.era);
        EXPECT_EQ(json["counted"]["draws"], c.draws);
        EXPECT_EQ(json["leftOut"]["draws"], c.leftOut) << c.args[1];
        EXPECT_EQ(json["leftOut"]["reasonKey"], "otherGame");
        EXPECT_NE(json["verdictKey"], "notRandom") << c.args[1];
        EXPECT_EQ(json["counts"].size(), c.era == "6/59" ? 59u : 49u);
    }
    const auto defaults = run({"--json", "stats", "randomness"}).json();
    EXPECT_EQ(defaults["counts"][0], 108);
    EXPECT_THAT(defaults["leftOut"]["reason"].get<std::string>(),
                HasSubstr("1 Ziehung vor dem 10.10.2015 (6 aus 49) ist nicht mitgezählt"));
    const auto all = run({"--set", "DateTimePicker2=1994-11-19", "stats", "randomness"});
    EXPECT_THAT(all.out, HasSubstr("2.065 Ziehungen vor dem 10.10.2015 (6 aus 49)"));
    EXPECT_THAT(all.out, HasSubstr("ohne die Zusatzzahl"));
    EXPECT_EQ(run({"stats", "randomness", "--era", "6/50"}).status, 2);
}

TEST_F(GameEras, TheLookBackPricesOnlyDrawsWithAPrizeTableOfTheirOwn) {
    // The 27 published rows, counted here with a plain loop over the stored draws.
    std::ostringstream file;
    std::vector<std::array<int, 6>> rows;
    for (const wheel::Mask row : wheel::TwoIfSixOnAll59()) {
        std::array<int, 6> numbers{};
        int k = 0;
        for (int n = 1; n <= 59; ++n)
            if (row & wheel::Bit(n))
                numbers[static_cast<std::size_t>(k++)] = n;
        rows.push_back(numbers);
        for (int i = 0; i < 6; ++i)
            file << (i ? "," : "") << numbers[static_cast<std::size_t>(i)];
        file << '\n';
    }
    home.writeFile("wheel27.csv", file.str());

    const double prizesFrom = DateFromCivil(2018, 11, 21);
    const double game59From = DateFromCivil(2015, 10, 10);
    long long unpriced = 0, priced = 0, prize = 0, luckyDips = 0, unplayable = 0;
    for (const TZiehung& z : whole) {
        const bool old = z.Datum < game59From;
        for (const auto& row : rows) {
            if (old && std::any_of(row.begin(), row.end(), [](int n) { return n > 49; })) {
                ++unplayable;
                continue;
            }
            if (z.Datum < prizesFrom)
                continue;
            int hits = 0;
            bool bonus = false;
            for (const int n : row) {
                hits += std::count(z.Zahlen.begin(), z.Zahlen.begin() + 6, n);
                bonus = bonus || n == z.Zahlen[6];
            }
            prize += hits == 5 ? (bonus ? 1'000'000 : 1'750) : hits == 4 ? 140 : hits == 3 ? 30 : 0;
            luckyDips += hits == 2;
        }
        (z.Datum < prizesFrom ? unpriced : priced) += 1;
    }

    const auto r =
        run({"--json", "wheel", "history", home.path("wheel27.csv"), "--from", "1994-11-19"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = r.json();
    EXPECT_EQ(json["draws"], static_cast<long long>(whole.size()));
    EXPECT_EQ(json["pricedFrom"], "2018-11-21");
    EXPECT_EQ(json["pricedDraws"], priced);
    EXPECT_EQ(json["unpricedDraws"], unpriced);
    EXPECT_EQ(json["prizeGbp"], prize);
    EXPECT_EQ(json["luckyDips"], luckyDips);
    EXPECT_EQ(json["pricedCostGbp"], priced * 27 * 2);
    EXPECT_EQ(json["unplayableRows"], unplayable);
    const auto text = run({"wheel", "history", home.path("wheel27.csv"), "--from", "1994-11-19"});
    EXPECT_THAT(text.out, HasSubstr("Feste Gewinne gezählt ab dem 21.11.2018"));

    // By default the look-back starts with the game played now.
    const auto byDefault = run({"--json", "wheel", "history", home.path("wheel27.csv")});
    EXPECT_EQ(byDefault.json()["unplayableRows"], 0);
    EXPECT_EQ(byDefault.json()["draws"], 1179);
}

TEST_F(GameEras, ANumberTheGameOfItsDayDidNotHaveIsDamage) {
    home.writeFile("old.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "1995-01-07,5,12,23,34,55,6,7\n");
    const auto imported = run({"--json", "import", home.path("old.csv")});
    EXPECT_EQ(imported.status, 1);
    EXPECT_THAT(imported.out, HasSubstr("Zahl 55 gab es am 1995-01-07 nicht"));

    TZiehung damaged = whole[5];
    damaged.Zahlen[2] = 55;
    std::vector<TZiehung> draws = whole;
    draws[5] = damaged;
    home.writeDraws(draws);
    const auto checked = run({"--json", "check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_THAT(checked.out, HasSubstr("gab es im Spiel 6 aus 49 dieses Tages nicht"));
}

}  // namespace
}  // namespace zw
