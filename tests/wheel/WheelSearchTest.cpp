#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "lotto/Eras.h"
#include "wheel/Bounds.h"
#include "wheel/CoverSearch.h"
#include "wheel/WheelBuilder.h"
#include "wheel/WheelHistory.h"

namespace zw::wheel {
namespace {

SearchLimits limitsFor(const SearchSpace& space, int seconds) {
    SearchLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    limits.target = LowerBound(space.n, space.m, space.t, space.p);
    limits.aim = BestKnownSize(space.n, space.t, space.p).value_or(0);
    return limits;
}

Mask positions(int n) {
    return (Mask{1} << n) - 1;
}

// Small covering designs reach their known (mostly proven) sizes well inside the time given.
TEST(WheelSearch, ReachesKnownCoveringSizes) {
#ifdef ZIEHWERK_SANITIZED
    // The sizes reached in a time budget measure the search's speed, which the sanitizers cut
    // many times over; every wheel found is still checked in the other tests.
    GTEST_SKIP() << "a speed measure: not under the sanitizers";
#endif
    struct Case {
        int v, t, size;
    };
    for (const Case c : {Case{10, 2, 4}, Case{12, 2, 6}, Case{16, 2, 10}, Case{11, 3, 11},
                         Case{12, 3, 15}, Case{22, 3, 77}, Case{25, 3, 130}, Case{26, 3, 130}}) {
        SCOPED_TRACE("C(" + std::to_string(c.v) + ",6," + std::to_string(c.t) + ")");
        const SearchSpace space{c.v, 6, c.t, c.t};
        SearchLimits limits = limitsFor(space, 20);
        limits.target = c.size;
        Random random(1);
        const SearchResult found = SearchWheel(space, random, limits);
        EXPECT_EQ(static_cast<int>(found.rows.size()), c.size);
        EXPECT_TRUE(Verify(found.rows, positions(c.v), c.t, c.t).verified);
    }
}

// One seed gives one wheel, however fast the machine: a clock that runs ahead at every reading
// stands in for a slow one (or the sanitizers). The search ends when its work is spent, long
// before the deadline, after it has left the orbit start for the other one.
TEST(WheelSearch, OneSeedGivesOneWheelAtAnyPace) {
    using Clock = std::chrono::steady_clock;
    const SearchSpace space{16, 6, 3, 4};
    auto run = [&](Clock::duration perReading) {
        SearchLimits limits = limitsFor(space, 120);
        limits.target = 17;
        limits.seconds = 0.3;
        auto lag = std::make_shared<Clock::duration>(Clock::duration::zero());
        limits.now = [lag, perReading] {
            *lag += perReading;
            return Clock::now() + *lag;
        };
        Random random(1);
        return SearchWheel(space, random, limits).rows;
    };
    const auto first = run(Clock::duration::zero());
    ASSERT_LE(first.size(), 18u);
    EXPECT_EQ(first, run(std::chrono::milliseconds(5)));
    EXPECT_TRUE(Verify(first, positions(16), 3, 4).verified);
}

// "3 if 4" on 27 numbers: S(3,6,22) kept whole serves every 4-set with three of its numbers,
// and one row for each of its numbers with the five new ones serves the rest: 99 rows. The search
// from the orbits or the greedy start alone stays above 103 for minutes.
TEST(WheelSearch, AKeptSteinerSystemCarriesThreeIfFour) {
    const SearchSpace space{27, 6, 3, 4};
    SearchLimits limits = limitsFor(space, 120);
    limits.seconds = 1;
    limits.target = 99;
    Random random(1);
    const SearchResult found = SearchWheel(space, random, limits);
    EXPECT_LE(found.rows.size(), 99u);
    EXPECT_TRUE(Verify(found.rows, positions(27), 3, 4).verified);
}

TEST(WheelSearch, GreedyIsCompleteButLarger) {
    const SearchSpace space{20, 6, 3, 3};
    Random random(1);
    const auto greedy = GreedyWheel(space, random);
    EXPECT_TRUE(Verify(greedy, positions(20), 3, 3).verified);
    EXPECT_GT(greedy.size(), 71u);
}

// Every row is six different numbers of the pool, also where a design on more numbers is
// narrowed to the pool (S(3,6,22) for 18 to 21 numbers, S(3,6,26) for 22 to 25): a row with two
// numbers outside once came back with five. With no budget the starts are what is built.
TEST(WheelBuilder, EveryRowIsSixNumbersOfThePool) {
    for (const char* guarantee : {"3if3", "2if2", "3if4"})
        for (int v = 17; v <= 25; ++v) {
            const std::string pool = "1-" + std::to_string(v);
            SCOPED_TRACE(pool + " " + guarantee);
            const WheelTask task = ParseWheelTask(pool, guarantee, "");
            BuildOptions options;
            options.seconds = 0;
            const BuiltWheel wheel = BuildWheel(task, options);
            for (Mask row : wheel.rows) {
                EXPECT_EQ(Count(row), 6) << NumbersText(row);
                EXPECT_EQ(row & ~task.pool, 0u) << NumbersText(row);
            }
            EXPECT_EQ(wheel.verification.faultyRow, 0u);
            EXPECT_TRUE(wheel.verification.verified);
        }
}

// The check refuses a row that is not six numbers before it looks for holes: five numbers that
// serve every p-set are still not a row to play.
TEST(WheelBuilder, TheCheckRefusesRowsThatAreNotSixNumbers) {
    const WheelTask task = ParseWheelTask("1-7", "2if2", "");
    const std::vector<Mask> rows = {MaskOf({1, 2, 3, 4, 5, 6}), MaskOf({1, 2, 3, 4, 7}),
                                    MaskOf({2, 3, 4, 5, 6, 7})};
    const Verification check = CheckWheel(rows, task);
    EXPECT_FALSE(check.verified);
    EXPECT_EQ(check.faultyRow, 2u);
    EXPECT_EQ(CheckWheel({rows[0], rows[2], MaskOf({1, 7, 2, 3, 4, 5})}, task).faultyRow, 0u);
    EXPECT_EQ(CheckWheel({rows[0], rows[2] | Bit(60)}, task).faultyRow, 2u);
}

// The published 27 rows are played by thousands: a wheel is given under a permutation of its
// pool that the seed chooses, proved as given; --published keeps the numbering.
TEST(WheelBuilder, AWheelIsRelabelledByTheSeedUnlessPublishedIsAsked) {
    const WheelTask task = ParseWheelTask("1-59", "2if6", "");
    BuildOptions options;
    options.published = true;
    const BuiltWheel published = BuildWheel(task, options);
    ASSERT_EQ(published.rows.size(), 27u);
    EXPECT_EQ(published.rows.front(), MaskOf({1, 2, 3, 4, 5, 6}));
    options.published = false;
    const BuiltWheel relabelled = BuildWheel(task, options);
    ASSERT_EQ(relabelled.rows.size(), 27u);
    EXPECT_TRUE(relabelled.verification.verified);
    EXPECT_EQ(relabelled.verification.checked, 45'057'474u);
    EXPECT_EQ(
        std::count(relabelled.rows.begin(), relabelled.rows.end(), MaskOf({1, 2, 3, 4, 5, 6})), 0);
    EXPECT_NE(relabelled.rows, published.rows);
    EXPECT_EQ(BuildWheel(task, options).rows, relabelled.rows);  // the seed makes it repeatable
    options.seed = 2;
    EXPECT_NE(BuildWheel(task, options).rows, relabelled.rows);

    // Key numbers keep their place in every row; the others are relabelled within the pool.
    const WheelTask keyed = ParseWheelTask("1-14", "3if3", "5");
    options.seconds = 0.1;
    const BuiltWheel wheel = BuildWheel(keyed, options);
    ASSERT_TRUE(wheel.verification.verified);
    for (Mask row : wheel.rows)
        EXPECT_TRUE((row & Bit(5)) && !(row & ~keyed.pool));
}

// A wall-clock cap shorter than the work ends the search; the result says so and is still a
// proved wheel (the start is complete). With the cap out of reach the budget of work decides,
// and one seed gives one wheel.
TEST(WheelBuilder, TheCapEndsTheSearchAndSaysSo) {
    const WheelTask task = ParseWheelTask("1-20", "3if3", "");
    BuildOptions options;
    options.seconds = 60;
    options.capSeconds = 0;
    const BuiltWheel capped = BuildWheel(task, options);
    EXPECT_TRUE(capped.cutShort);
    EXPECT_TRUE(capped.verification.verified);
    EXPECT_LT(capped.seconds, 30);

    options.seconds = 0.05;
    options.capSeconds = 600;
    const BuiltWheel first = BuildWheel(task, options);
    EXPECT_FALSE(first.cutShort);
    EXPECT_TRUE(first.verification.verified);
    EXPECT_EQ(BuildWheel(task, options).rows, first.rows);
}

// Independent searches on threads: one wheel for a seed and a thread count, and never larger
// than the search of the first thread alone, which is the search of one thread.
TEST(WheelBuilder, ThreadsGiveOneWheelForASeedAndNoLargerOne) {
    const WheelTask task = ParseWheelTask("1-19", "3if3", "");
    BuildOptions options;
    options.seconds = 0.1;
    const BuiltWheel one = BuildWheel(task, options);
    options.threads = 3;
    const BuiltWheel three = BuildWheel(task, options);
    EXPECT_TRUE(three.verification.verified);
    EXPECT_LE(three.rows.size(), one.rows.size());
    EXPECT_EQ(BuildWheel(task, options).rows, three.rows);
}

// The player's rows stay as they are, first; the rows added close every hole.
TEST(WheelBuilder, KeptRowsStayAndTheAddedRowsCloseTheirHoles) {
    const WheelTask task = ParseWheelTask("1-14", "3if4", "");
    const std::vector<Mask> mine = {MaskOf({1, 2, 3, 4, 5, 6}), MaskOf({7, 8, 9, 10, 11, 12}),
                                    MaskOf({1, 3, 5, 7, 9, 13})};
    BuildOptions options;
    options.seconds = 0.2;
    options.keep = mine;
    const BuiltWheel wheel = BuildWheel(task, options);
    ASSERT_TRUE(wheel.verification.verified) << static_cast<int>(wheel.problem);
    ASSERT_GT(wheel.rows.size(), mine.size());
    EXPECT_EQ(std::vector<Mask>(wheel.rows.begin(), wheel.rows.begin() + 3), mine);
    EXPECT_EQ(wheel.coverage, 1.0);

    EXPECT_FALSE(KeptRowsFault(mine, task));
    const auto outside = KeptRowsFault({mine[0], MaskOf({1, 2, 3, 4, 5, 20})}, task);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->row, 2u);
    EXPECT_EQ(outside->outside, Bit(20));
    const auto keyless = KeptRowsFault(mine, ParseWheelTask("1-14", "3if4", "13"));
    ASSERT_TRUE(keyless);
    EXPECT_EQ(keyless->row, 1u);
    EXPECT_EQ(keyless->missingKeys, Bit(13));
}

// The coverage counted draw by draw: each set S of pool numbers that a draw can hold (at least p
// of them) weighs C(59-n, 6-|S|) draws and is served when a row holds t of S.
double CountedCoverage(const std::vector<Mask>& rows, const WheelTask& task) {
    const int n = Count(task.rest());
    double draws = 0, served = 0;
    for (int j = task.guarantee.p; j <= 6; ++j)
        ForEachSubset(task.rest(), j, [&](Mask drawn) {
            const double ways = static_cast<double>(Binomial(59 - n, 6 - j));
            draws += ways;
            for (Mask row : rows)
                if (Count(row & drawn) >= task.guarantee.t) {
                    served += ways;
                    return;
                }
        });
    return served / draws;
}

// The best N rows: fewer holes than as many random rows, and the coverage is exact.
TEST(WheelBuilder, TheBestRowsOfAGivenNumberAndTheirCoverage) {
    for (const char* keys : {"", "7"}) {
        SCOPED_TRACE(keys);
        const WheelTask task = ParseWheelTask("1-15", "3if4", keys);
        BuildOptions options;
        options.seconds = 0.2;
        options.rows = 8;
        const BuiltWheel wheel = BuildWheel(task, options);
        ASSERT_EQ(wheel.rows.size(), 8u);
        EXPECT_FALSE(wheel.verification.verified);
        EXPECT_EQ(wheel.verification.faultyRow, 0u);
        EXPECT_NEAR(wheel.coverage, CountedCoverage(wheel.rows, task), 1e-12);
        ASSERT_TRUE(wheel.randomCoverage);
        EXPECT_GT(wheel.coverage, *wheel.randomCoverage);
        EXPECT_LT(wheel.coverage, 1.0);
    }
    // Enough rows for a complete wheel cover every draw.
    const WheelTask small = ParseWheelTask("1-10", "3if3", "");
    BuildOptions options;
    options.rows = 25;
    options.seconds = 0.2;
    const BuiltWheel full = BuildWheel(small, options);
    EXPECT_TRUE(full.verification.verified);
    EXPECT_EQ(full.coverage, 1.0);
}

TEST(WheelBuilder, AllFiftyNineNumbersWithPBelowSixIsTheSamePromiseAsSix) {
    EXPECT_TRUE(FactsOf(ParseWheelTask("1-59", "3if4", "")).sameAsPSix);
    EXPECT_FALSE(FactsOf(ParseWheelTask("1-59", "3if6", "")).sameAsPSix);
    EXPECT_FALSE(FactsOf(ParseWheelTask("1-58", "3if4", "")).sameAsPSix);
    EXPECT_EQ(FactsOf(ParseWheelTask("1-27", "3if4", "")).lowerBoundKind, "turan");
}

TEST(WheelBuilder, KeyNumbersAreInEveryRowAndTheRestIsGuaranteed) {
    const WheelTask task = ParseWheelTask("1-16", "3if4", "5,9");
    BuildOptions options;
    options.seconds = 1;
    const BuiltWheel wheel = BuildWheel(task, options);
    ASSERT_TRUE(wheel.verification.verified) << static_cast<int>(wheel.problem);
    EXPECT_EQ(wheel.verification.checked, Binomial(14, 4));
    for (Mask row : wheel.rows) {
        EXPECT_EQ(Count(row), 6);
        EXPECT_EQ(row & task.keys, task.keys);
        EXPECT_EQ(row & ~task.pool, 0u);
    }
    EXPECT_EQ(CheckWheel(wheel.rows, task).holes, 0u);
}

// With key numbers the guarantee speaks of the other pool numbers, and so does the chance of its
// condition: counted here number by number, the ways to draw k of 1..n with j of them among the
// other pool numbers.
TEST(WheelBuilder, KeyNumbersLeaveTheConditionToTheOtherNumbers) {
    const WheelTask task = ParseWheelTask("1-16", "3if4", "5,9");
    const Mask rest = task.rest();
    ASSERT_EQ(Count(rest), 14);
    std::uint64_t ways[7][7] = {};  // [drawn][drawn among the rest]
    ways[0][0] = 1;
    for (int number = 1; number <= kHighestNumber; ++number) {
        const int inRest = (rest & Bit(number)) ? 1 : 0;
        for (int k = 6; k >= 1; --k)
            for (int j = 6; j >= inRest; --j)
                ways[k][j] += ways[k - 1][j - inRest];
    }
    std::uint64_t met = 0, draws = 0;
    for (int j = 0; j <= 6; ++j) {
        draws += ways[6][j];
        met += j >= 4 ? ways[6][j] : 0;
    }
    ASSERT_EQ(draws, 45'057'474u);
    const double counted = static_cast<double>(met) / static_cast<double>(draws);
    EXPECT_NEAR(FactsOf(task).conditionProbability, counted, 1e-15);
    // Not the chance for the whole pool, key numbers included.
    EXPECT_GT(FactsOf(ParseWheelTask("1-16", "3if4", "")).conditionProbability, counted * 1.2);
}

TEST(WheelBuilder, AllFiftyNineTwoIfSixIsThePublishedWheel) {
    const BuiltWheel wheel = BuildWheel(ParseWheelTask("1-59", "2if6", ""), {});
    EXPECT_EQ(wheel.rows.size(), 27u);
    EXPECT_TRUE(wheel.verification.verified);
    EXPECT_EQ(wheel.verification.checked, 45'057'474u);
    const WheelFacts facts = FactsOf(ParseWheelTask("1-59", "2if6", ""));
    EXPECT_EQ(facts.lowerBound, 23);
    EXPECT_EQ(facts.bestKnown, 27);
    EXPECT_DOUBLE_EQ(facts.conditionProbability, 1.0);
}

TEST(WheelBuilder, ASplitBuildsTwoIfSixOnALargePool) {
    // C(40,6) p-sets are too many to search as a whole: five groups.
    BuildOptions options;
    options.seconds = 2;
    const BuiltWheel wheel = BuildWheel(ParseWheelTask("1-40", "2if6", ""), options);
    EXPECT_TRUE(wheel.verification.verified) << static_cast<int>(wheel.problem);
    EXPECT_EQ(wheel.verification.checked, Binomial(40, 6));
    EXPECT_LE(wheel.rows.size(), 14u);
}

TEST(WheelBuilder, CancellingKeepsTheGreedyWheelWithItsOwnCheck) {
    BuildOptions options;
    options.seconds = 30;
    options.cancelled = [] { return true; };
    const WheelTask task = ParseWheelTask("1-20", "3if3", "");
    const BuiltWheel wheel = BuildWheel(task, options);
    EXPECT_TRUE(wheel.cancelled);
    EXPECT_GT(wheel.rows.size(), 71u);
    EXPECT_LT(wheel.seconds, 5);
    // Whatever the check says holds for exactly these rows.
    EXPECT_EQ(wheel.verification.verified, CheckWheel(wheel.rows, task).verified);
}

TEST(WheelHistory, CountsWinningRowsPerClassAndPrizes) {
    const std::vector<Mask> rows = {MaskOf({1, 2, 3, 4, 5, 6}), MaskOf({1, 2, 3, 4, 5, 7}),
                                    MaskOf({1, 2, 3, 10, 11, 12}), MaskOf({1, 2, 20, 21, 22, 23})};
    // Two draws of 2020, priced with the fixed prizes since November 2018.
    const double date = lotto::SerialDay(2020, 1, 4);
    const std::vector<PastDraw> draws = {{MaskOf({1, 2, 3, 4, 5, 8}), 7, date},
                                         {MaskOf({30, 31, 32, 33, 34, 35}), 1, date + 4}};
    const WheelReplay replay = ReplayWheel(rows, draws);
    EXPECT_EQ(replay.draws, 2);
    const std::array<std::int64_t, kPrizeClasses> wins = {0, 1, 1, 0, 1, 1};
    EXPECT_EQ(replay.wins, wins);
    EXPECT_EQ(replay.costGbp, 2 * 4 * 2);
    EXPECT_EQ(replay.prizeGbp, 1'000'000 + 1'750 + 30);
    EXPECT_EQ(replay.luckyDips, 1);
    EXPECT_EQ(PrizeClassName(PrizeClass::FivePlusBonus), "5+B");
}

}  // namespace
}  // namespace zw::wheel
