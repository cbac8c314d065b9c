#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "draws/IoError.h"
#include "generator/PoolSteps.h"

namespace zw {
namespace {

std::vector<int> Cells(const NumberPool& pool, int from, int to) {
    std::vector<int> out;
    for (int p = from; p <= to; ++p)
        out.push_back(pool.cells[static_cast<std::size_t>(p)]);
    return out;
}

std::vector<int> Live(const NumberPool& pool) {
    std::vector<int> out = Cells(pool, 0, pool.PoolCount);
    std::erase(out, 0);
    std::sort(out.begin(), out.end());
    return out;
}

DrawNumbers Draw(std::initializer_list<int> numbers) {
    DrawNumbers d{};
    int i = 1;
    for (int n : numbers)
        d[static_cast<std::size_t>(i++)] = n;
    return d;
}

TEST(NumberPool, BaseSetAloneCompactsToOneOneTwoToFiftyNine) {
    NumberPool pool;
    AddBaseSet(pool, false);
    EXPECT_EQ(pool.PoolCount, 60);
    EXPECT_EQ(pool.cells[0], 0);
    EXPECT_EQ(pool.cells[60], 1);
    Compact(pool);
    std::vector<int> expected = {1};
    for (int n = 1; n <= 59; ++n)
        expected.push_back(n);
    EXPECT_EQ(Cells(pool, 0, 59), expected);
    EXPECT_EQ(pool.PoolCount, 59);
    EXPECT_EQ(pool.L, 59);
}

TEST(NumberPool, OnlyPreferredWithNothingPreferredIsEmpty) {
    NumberPool pool;
    AddBaseSet(pool, true);
    EXPECT_EQ(pool.PoolCount, 0);
    Compact(pool);
    EXPECT_EQ(pool.PoolCount, -1);
    EXPECT_EQ(pool.L, -1);
    EXPECT_EQ(pool.DifferentNumbers(), 0);
}

TEST(NumberPool, OnlyPreferredKeepsItsLastEntry) {
    NumberPool pool;
    for (int n : {7, 8, 9})
        pool.Append(n);
    AddBaseSet(pool, true);  // PoolCount 3: the empty cell after the entries
    Compact(pool);
    EXPECT_EQ(pool.PoolCount, 2);
    EXPECT_EQ(Cells(pool, 0, 2), (std::vector<int>{7, 8, 9}));
}

TEST(NumberPool, NeighboursOfTheLastDrawFourEachInOrder) {
    NumberPool pool;
    AppendNeighbours(pool, Draw({5, 12, 23, 34, 45, 56, 7}));
    std::vector<int> expected;
    for (int n : {5, 12, 23, 34, 45, 56, 7})
        for (int neighbour : {n - 1, n + 1})
            expected.insert(expected.end(), 4, neighbour);
    EXPECT_EQ(Cells(pool, 0, pool.L - 1), expected);
    EXPECT_EQ(pool.L, 56);

    NumberPool edges;
    AppendNeighbours(edges, Draw({1, 20, 30, 40, 50, 59, 58}));
    EXPECT_EQ(Cells(edges, 0, 3), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(edges.CountOf(0, 0, edges.L - 1), 0);
    EXPECT_EQ(edges.CountOf(60, 0, edges.L - 1), 0);
    EXPECT_EQ(edges.CountOf(58, 0, edges.L - 1), 4);  // from 59; the bonus 58 adds 57 and 59
    EXPECT_EQ(edges.L, 4 + 4 * 8 + 4 + 8);
}

TEST(NumberPool, RemovalsEmptyTheirCellsOnly) {
    NumberPool pool;
    AddBaseSet(pool, false);
    RemoveDrawNumbers(pool, Draw({3, 9, 14, 27, 33, 41, 12, 5}));  // the eighth byte stays
    EXPECT_EQ(pool.CountOf(12, 0, 60), 0);
    EXPECT_EQ(pool.CountOf(5, 0, 60), 1);
    RemoveMonthNumbers(pool);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(pool.CountOf(n, 0, 60), 0) << n;
    EXPECT_EQ(pool.CountOf(13, 0, 60), 1);
}

TEST(NumberPool, DateRemovalTakesTheFirstEntryOfEachOfOneToThirtyOne) {
    NumberPool pool;
    pool.Append(31);
    pool.Append(1);
    AddBaseSet(pool, false);  // 1 now has three entries, 31 two
    RemoveFirstDayEntries(pool);
    EXPECT_EQ(pool.cells[0], 0);
    EXPECT_EQ(pool.cells[1], 0);
    EXPECT_EQ(pool.CountOf(1, 0, pool.PoolCount), 2);
    EXPECT_EQ(pool.CountOf(31, 0, pool.PoolCount), 1);
    for (int n = 2; n <= 30; ++n)
        EXPECT_EQ(pool.CountOf(n, 0, pool.PoolCount), 0) << n;
    EXPECT_EQ(pool.CountOf(32, 0, pool.PoolCount), 1);
}

// The compaction loop without the stop at the end, for comparison.
void CompactUnbounded(NumberPool& pool) {
    const int end = pool.PoolCount;
    for (int j = 0; j <= end; ++j)
        while (pool.cells[static_cast<std::size_t>(j)] == 0 && pool.PoolCount >= 0) {
            pool.cells[static_cast<std::size_t>(j)] =
                pool.cells[static_cast<std::size_t>(pool.PoolCount)];
            pool.PoolCount -= 1;
        }
    pool.L = pool.PoolCount;
}

TEST(NumberPool, CompactionLosesNoEntryAndNoPosition) {
    std::mt19937 random(7);
    int unchangedCases = 0;
    int mendedCases = 0;
    for (int round = 0; round < 2000; ++round) {
        NumberPool pool;
        const int end = static_cast<int>(random() % 80);
        for (int p = 0; p <= end; ++p)
            pool.cells[static_cast<std::size_t>(p)] =
                random() % 3 == 0 ? 0 : static_cast<std::uint8_t>(1 + random() % 59);
        pool.PoolCount = end;
        const std::vector<int> before = Live(pool);
        NumberPool unbounded = pool;
        CompactUnbounded(unbounded);
        Compact(pool);

        EXPECT_EQ(Live(pool), before);
        EXPECT_EQ(pool.PoolCount, static_cast<int>(before.size()) - 1);
        EXPECT_EQ(std::count(pool.cells.begin(), pool.cells.begin() + pool.PoolCount + 1, 0), 0);
        if (Live(unbounded) == before && unbounded.PoolCount == pool.PoolCount) {
            EXPECT_EQ(Cells(pool, 0, pool.PoolCount), Cells(unbounded, 0, unbounded.PoolCount));
            ++unchangedCases;
        } else {
            ++mendedCases;
        }
    }
    EXPECT_GT(unchangedCases, 100);
    EXPECT_GT(mendedCases, 100);
}

TEST(NumberPool, AppendsPastTheLastCellAreDropped) {
    NumberPool pool;
    for (int i = 0; i < 600; ++i)
        pool.Append(1 + i % 59);
    EXPECT_EQ(pool.L, 501);
    EXPECT_EQ(pool.cells[500], 1 + 500 % 59);
    AddBaseSet(pool, false);
    EXPECT_EQ(pool.PoolCount, 500);
    EXPECT_EQ(pool.L, 500);
    Compact(pool);
    EXPECT_EQ(pool.PoolCount, 500);
}

TEST(NumberPool, RebuildGivesEachTickedNumberWeightPlusOneEntries) {
    std::array<ReviewBox, 60> boxes{};
    boxes[3] = {true, "2"};
    boxes[5] = {false, "9"};
    boxes[7] = {true, "0"};
    boxes[9] = {true, "-4"};
    boxes[59] = {true, "1"};
    NumberPool pool;
    pool.Append(44);
    RebuildFromWeights(pool, boxes);
    EXPECT_EQ(pool.cells[0], 0);
    EXPECT_EQ(pool.PoolCount, 7);
    EXPECT_EQ(Cells(pool, 1, 7), (std::vector<int>{3, 3, 3, 7, 7, 59, 59}));

    boxes[20] = {true, "100000"};
    RebuildFromWeights(pool, boxes);
    EXPECT_EQ(pool.PoolCount, 500);
    EXPECT_EQ(pool.CountOf(59, 0, 500), 0);  // no room left after 20
}

TEST(NumberPool, RebuildWithAWeightThatIsNoNumberFails) {
    std::array<ReviewBox, 60> boxes{};
    boxes[4] = {true, "x1"};
    NumberPool pool;
    EXPECT_THROW(RebuildFromWeights(pool, boxes), ConversionError);
    boxes[4] = {false, "x1"};  // a clear box's weight is not read
    EXPECT_NO_THROW(RebuildFromWeights(pool, boxes));
}

}  // namespace
}  // namespace zw
