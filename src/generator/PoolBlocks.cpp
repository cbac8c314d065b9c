/*
 * Turns the points of Chart1's Series2 into pool entries. The threshold functions derive a band
 * from the value axis's minimum and maximum, and the append functions add numbers, or runs of
 * neighbouring numbers, whose point values fall in that band. Point k stands for number k + 1.
 */
#include "generator/PoolBlocks.h"

#include "draws/TextConvert.h"

namespace zw {

namespace {

double Min(const TChart& chart) {
    return chart.AxisMinimum();
}
double Max(const TChart& chart) {
    return chart.AxisMaximum();
}

}  // namespace

Thresholds FrequentGroupThresholds(const TChart& chart) {
    return {RoundHalfEven(Max(chart) - 0.3 * (Max(chart) - Min(chart))), RoundHalfEven(Max(chart))};
}

Thresholds RarestGroupThresholds(const TChart& chart) {
    return {0, RoundHalfEven(Min(chart) + 0.3 * (Max(chart) - Min(chart)))};
}

Thresholds FrequentNumberThresholds(const TChart& chart, int percentage, int divisor) {
    // The percentage is divided in double, so that 25 / 200 gives 0.125 and not 0.
    const double share = static_cast<double>(percentage) / divisor;
    return {RoundHalfEven(Max(chart) - share * (Max(chart) - Min(chart))),
            RoundHalfEven(Max(chart))};
}

Thresholds RarestNumberThresholds(const TChart& chart, int percentage, int divisor) {
    const double share = static_cast<double>(percentage) / divisor;
    return {RoundHalfEven(Min(chart)),
            RoundHalfEven(Min(chart) + share * (Max(chart) - Min(chart)))};
}

void AppendGroups(NumberPool& pool, const TChart& chart, int size, Thresholds range) {
    const TBarSeries& series = chart.Series2;
    const int count = static_cast<int>(series.Count());
    // k stops at count - size so that the last number of a group, k + size, is never above count.
    // With 59 points and size 2, the last k is 57 and appends 58 and 59. With fewer points than
    // size, nothing is appended.
    for (int k = 0; k <= count - size; ++k) {
        const double y = series.YValue(static_cast<std::size_t>(k));
        // The lower bound is exclusive here but inclusive in AppendNumbers. With a lo of 0 for the
        // rarest groups, this means points of 0 are left out.
        if (y > static_cast<double>(range.lo) && y <= static_cast<double>(range.hi))
            for (int i = 1; i <= size; ++i)
                pool.Append(k + i);
    }
}

void AppendNumbers(NumberPool& pool, const TChart& chart, Thresholds range, int times) {
    const TBarSeries& series = chart.Series2;
    for (std::size_t k = 0; k < series.Count(); ++k) {
        const double y = series.YValue(k);
        if (y >= static_cast<double>(range.lo) && y <= static_cast<double>(range.hi))
            pool.Append(static_cast<int>(k) + 1, times);
    }
}

}  // namespace zw
