#include <gtest/gtest.h>

#include "generator/PoolBlocks.h"

namespace zw {
namespace {

void Fill(TChart& chart, const std::vector<double>& values, bool automatic = false) {
    chart.Series2.Clear();
    for (std::size_t k = 0; k < values.size(); ++k)
        chart.Series2.AddXY(static_cast<double>(k + 1), values[k]);
    chart.LeftAxis.Automatic = automatic;
    if (!automatic) {
        chart.LeftAxis.Minimum = *std::min_element(values.begin(), values.end());
        chart.LeftAxis.Maximum = *std::max_element(values.begin(), values.end());
    }
}

std::vector<int> Appended(const NumberPool& pool) {
    return {pool.cells.begin(), pool.cells.begin() + pool.L};
}

TEST(PoolBlocks, ThresholdsRoundHalvesToEven) {
    TChart chart;
    Fill(chart, {10, 15});                             // range 5: 0.3 * 5 = 1.5
    EXPECT_EQ(FrequentGroupThresholds(chart).lo, 14);  // 13.5
    EXPECT_EQ(FrequentGroupThresholds(chart).hi, 15);
    EXPECT_EQ(RarestGroupThresholds(chart).lo, 0);
    EXPECT_EQ(RarestGroupThresholds(chart).hi, 12);  // 11.5
    Fill(chart, {0, 25});
    EXPECT_EQ(FrequentNumberThresholds(chart, 30, 100).lo, 18);  // 17.5
    EXPECT_EQ(FrequentNumberThresholds(chart, 30, 200).lo, 21);  // 21.25
    EXPECT_EQ(RarestNumberThresholds(chart, 10, 100).hi, 2);     // 2.5
    EXPECT_EQ(RarestNumberThresholds(chart, 10, 200).hi, 1);     // 1.25
    EXPECT_EQ(RarestNumberThresholds(chart, 10, 200).lo, 0);
}

TEST(PoolBlocks, PairsAppendBothNumbersAndNeverLookAtTheLastPoint) {
    TChart chart;
    std::vector<double> pairs(58, 5.0);
    pairs[0] = 10;   // 1-2
    pairs[6] = 9;    // 7-8
    pairs[56] = 10;  // 57-58
    pairs[57] = 10;  // point 58 is never a pair start that is examined
    pairs[20] = 0;   // never drawn: not among the rarest
    pairs[21] = 1;
    Fill(chart, pairs);
    NumberPool pool;
    AppendGroups(pool, chart, 2, FrequentGroupThresholds(chart));  // 7 < Y <= 10
    EXPECT_EQ(Appended(pool), (std::vector<int>{1, 2, 7, 8, 57, 58}));
    NumberPool rare;
    AppendGroups(rare, chart, 2, RarestGroupThresholds(chart));  // 0 < Y <= 3
    EXPECT_EQ(Appended(rare), (std::vector<int>{22, 23}));
}

TEST(PoolBlocks, QuadruplesReadTheAutomaticAxisFromZero) {
    TChart chart;
    std::vector<double> quads(59, 0.0);
    quads[3] = 4;   // 4..7
    quads[55] = 3;  // 56..59
    quads[10] = 1;
    Fill(chart, quads, true);
    NumberPool pool;
    AppendGroups(pool, chart, 4, FrequentGroupThresholds(chart));  // Round(2.8) = 3 < Y <= 4
    EXPECT_EQ(Appended(pool), (std::vector<int>{4, 5, 6, 7}));
    NumberPool rare;
    AppendGroups(rare, chart, 4, RarestGroupThresholds(chart));  // 0 < Y <= 1
    EXPECT_EQ(Appended(rare), (std::vector<int>{11, 12, 13, 14}));
}

TEST(PoolBlocks, NumbersTwiceThenOnceInAscendingOrder) {
    TChart chart;
    std::vector<double> counts(59, 50.0);
    counts[2] = 100;  // 3
    counts[40] = 95;  // 41
    counts[58] = 0;   // 59: the minimum
    Fill(chart, counts);
    NumberPool pool;
    AppendNumbers(pool, chart, FrequentNumberThresholds(chart, 10, 100), 2);  // 90..100
    AppendNumbers(pool, chart, FrequentNumberThresholds(chart, 10, 200), 1);  // 95..100
    EXPECT_EQ(Appended(pool), (std::vector<int>{3, 3, 41, 41, 3, 41}));
    NumberPool rare;
    AppendNumbers(rare, chart, RarestNumberThresholds(chart, 5, 100), 2);  // 0..5
    EXPECT_EQ(Appended(rare), (std::vector<int>{59, 59}));
}

}  // namespace
}  // namespace zw
