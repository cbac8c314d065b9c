// The exact odds of rows: against the published counts of one row (the prize table, itself held
// against the published CSV), against closed forms for disjoint and equal rows, against the
// published best matches of the 27-row "2 if 6" wheel, and against the plain count over every
// draw, row and bonus ball.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "odds/OutcomeCounts.h"
#include "odds/RandomRows.h"
#include "support/OddsPlain.h"

namespace zw::odds {
namespace {

constexpr int k6 = Index(PrizeClass::Six);
constexpr int k5B = Index(PrizeClass::FivePlusBonus);
constexpr int k5 = Index(PrizeClass::Five);
constexpr int k4 = Index(PrizeClass::Four);
constexpr int k3 = Index(PrizeClass::Three);
constexpr int k2 = Index(PrizeClass::Two);

RowMask Row(std::array<int, 6> numbers) {
    return lotto::MaskOf(numbers);
}

TEST(OutcomeCounts, OneRowWinsThePublishedCounts) {
    const RowMask row = Row({3, 11, 19, 27, 35, 43});
    const OutcomeCounts counts = CountOutcomes({&row, 1});
    for (const PrizeClassInfo& info : PrizeTable()) {
        const int k = Index(info.prizeClass);
        EXPECT_EQ(counts.best[k], info.winningDrawsPerRow * kBonusBalls) << info.name;
        EXPECT_EQ(counts.atLeastOne[k], counts.best[k]) << info.name;
        EXPECT_EQ(counts.winningRows[k], counts.best[k]) << info.name;
    }
    EXPECT_EQ(counts.AnyPrize(), 4'881'884 * kBonusBalls);
    EXPECT_EQ(counts.AnyCash(), 489'509 * kBonusBalls);
    EXPECT_EQ(counts.noPrize + counts.AnyPrize(), kOutcomes);
}

TEST(OutcomeCounts, EqualRowsWinLikeOneRowButMoreOften) {
    // 70 rows: more than one word of rows side by side
    const std::vector<RowMask> rows(70, Row({1, 2, 3, 57, 58, 59}));
    const OutcomeCounts counts = CountOutcomes(rows);
    const RowMask single = rows.front();
    const OutcomeCounts one = CountOutcomes({&single, 1});
    EXPECT_EQ(counts.best, one.best);
    EXPECT_EQ(counts.atLeastOne, one.atLeastOne);
    for (int k = 0; k < kPrizeClasses; ++k)
        EXPECT_EQ(counts.winningRows[k], 70 * one.winningRows[k]);
}

// Disjoint rows split a draw's six numbers among them and the numbers of no row: sum over the
// ways to do so, each counted with binomials.
OutcomeCounts DisjointClosedForm(int rows) {
    const auto choose = [](int n, int k) {
        std::uint64_t c = 1;
        for (int i = 1; i <= k; ++i)
            c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
        return k < 0 || k > n ? 0 : c;
    };
    const int others = 59 - 6 * rows;
    OutcomeCounts counts;
    std::vector<int> m(rows);
    std::function<void(int, int, std::uint64_t)> split = [&](int r, int left, std::uint64_t ways) {
        if (r == rows) {
            ways *= choose(others, left);
            if (ways == 0)
                return;
            int best = 0;
            bool has[7] = {};
            for (const int x : m) {
                best = std::max(best, x);
                has[x] = true;
            }
            // a row with five has one number left, the bonus ball in 1 of 53 cases
            const auto add = [&](std::array<std::uint64_t, kPrizeClasses>& to, int k) {
                if (k == 5) {
                    to[k5B] += ways;
                    to[k5] += ways * (kBonusBalls - 1);
                } else {
                    to[k == 6 ? k6 : k == 4 ? k4 : k == 3 ? k3 : k2] += ways * kBonusBalls;
                }
            };
            for (int k = 2; k <= 6; ++k)
                if (has[k])
                    add(counts.atLeastOne, k);
            if (best >= 2)
                add(counts.best, best);
            return;
        }
        for (int x = 0; x <= std::min(6, left); ++x) {
            m[r] = x;
            split(r + 1, left - x, ways * choose(6, x));
        }
    };
    split(0, 6, 1);
    return counts;
}

TEST(OutcomeCounts, DisjointRowsAgreeWithTheClosedForm) {
    // 59 numbers hold nine disjoint rows at most
    for (const int rows : {2, 9}) {
        std::vector<RowMask> masks;
        for (int r = 0; r < rows; ++r)
            masks.push_back(
                Row({6 * r + 1, 6 * r + 2, 6 * r + 3, 6 * r + 4, 6 * r + 5, 6 * r + 6}));
        const OutcomeCounts counts = CountOutcomes(masks);
        const OutcomeCounts expected = DisjointClosedForm(rows);
        EXPECT_EQ(counts.best, expected.best) << rows << " rows";
        EXPECT_EQ(counts.atLeastOne, expected.atLeastOne) << rows << " rows";
    }
}

// 1..59 in groups of 8, 9, 14, 14 and 14; all pairs inside each group covered.
std::vector<RowMask> TwoIfSixWheel() {
    std::vector<RowMask> rows;
    const auto blocks = [](int first, int size, int count) {
        std::vector<RowMask> b;
        for (int i = 0; i < count; ++i) {
            RowMask block = 0;
            for (int j = 0; j < size; ++j)
                block |= NumberBit(first + size * i + j);
            b.push_back(block);
        }
        return b;
    };
    const auto pairs8 = blocks(1, 2, 4);  // any three of the four pairs
    for (int left = 0; left < 3; ++left)
        rows.push_back((pairs8[0] | pairs8[1] | pairs8[2] | pairs8[3]) & ~pairs8[left]);
    const auto triples9 = blocks(9, 3, 3);  // any two of the three triples
    for (int left = 0; left < 3; ++left)
        rows.push_back((triples9[0] | triples9[1] | triples9[2]) & ~triples9[left]);
    constexpr int kFanoLines[7][3] = {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}, {3, 4, 6},
                                      {4, 5, 0}, {5, 6, 1}, {6, 0, 2}};
    for (const int first : {18, 32, 46}) {
        const auto pairs14 = blocks(first, 2, 7);
        for (const auto& line : kFanoLines)
            rows.push_back(pairs14[line[0]] | pairs14[line[1]] | pairs14[line[2]]);
    }
    return rows;
}

TEST(OutcomeCounts, TheTwoIfSixWheelHasThePublishedBestMatches) {
    const std::vector<RowMask> rows = TwoIfSixWheel();
    ASSERT_EQ(rows.size(), 27u);
    for (const RowMask row : rows)
        ASSERT_EQ(std::popcount(row), 6) << lotto::NumbersText(row, "-");
    const OutcomeCounts counts = CountOutcomes(rows);
    EXPECT_EQ(counts.noPrize, 0u);
    EXPECT_EQ(counts.best[k6], 27 * kBonusBalls);
    EXPECT_EQ(counts.best[k5B] + counts.best[k5], 8'574 * kBonusBalls);
    EXPECT_EQ(counts.best[k4], 547'927 * kBonusBalls);
    EXPECT_EQ(counts.best[k3], 10'586'913 * kBonusBalls);
    EXPECT_EQ(counts.best[k2], 33'914'033 * kBonusBalls);
    // 27 random rows miss every prize in about 4.5 % of the draws
    EXPECT_NEAR(1 - RandomRows(27).anyPrize, 0.045, 0.001);
}

TEST(OutcomeCounts, AgreesWithThePlainCountForOverlappingRows) {
    const std::vector<std::vector<RowMask>> cases = {
        // five shared numbers: the bonus ball decides between the rows
        {Row({1, 2, 3, 4, 5, 6}), Row({1, 2, 3, 4, 5, 7}), Row({1, 2, 3, 4, 6, 7}),
         Row({1, 2, 3, 4, 5, 6})},
        {Row({3, 11, 19, 27, 35, 43}), Row({11, 19, 27, 35, 43, 51}), Row({1, 12, 23, 34, 45, 56}),
         Row({7, 14, 21, 28, 35, 42}), Row({50, 53, 55, 57, 58, 59})},
    };
    for (const auto& rows : cases)
        EXPECT_EQ(CountOutcomes(rows), CountOutcomesPlain(rows))
            << lotto::NumbersText(rows.front(), "-");
}

TEST(OutcomeCounts, AgreesWithThePlainCountForManyCrowdedRows) {
    // Rows from a few numbers share pairs, triples and fives with each other in every way, and
    // repeat; rows from all numbers reach the bit of every number.
    std::mt19937 random(59);
    std::vector<RowMask> rows;
    for (const int highest : {9, 13, 59}) {
        std::uniform_int_distribution<int> number(1, highest);
        for (int r = 0; r < 20; ++r) {
            RowMask row = 0;
            while (std::popcount(row) < kNumbersPerRow)
                row |= NumberBit(number(random));
            rows.push_back(row);
        }
    }
    EXPECT_EQ(CountOutcomes(rows), CountOutcomesPlain(rows));
}

TEST(RandomRows, OneRandomRowHasTheChancesOfAnyRow) {
    const RandomRowChances chances = RandomRows(1);
    for (const PrizeClassInfo& info : PrizeTable()) {
        const double p = static_cast<double>(info.winningDrawsPerRow) / kDraws;
        EXPECT_NEAR(chances.atLeastOne[Index(info.prizeClass)], p, 1e-15) << info.name;
        EXPECT_NEAR(chances.best[Index(info.prizeClass)], p, 1e-15) << info.name;
    }
    EXPECT_NEAR(chances.anyPrize, 4'881'884.0 / kDraws, 1e-15);
    EXPECT_NEAR(chances.anyCash, 489'509.0 / kDraws, 1e-15);
}

}  // namespace
}  // namespace zw::odds
