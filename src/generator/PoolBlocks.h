#pragma once
// The pool entries taken from a statistic: after a statistic has run, its points are read back
// from Series2 with the value axis's range, and the numbers whose values fall between two
// thresholds get entries. Thresholds are computed in double precision in the order written and
// rounded halves to even.
#include "form/Chart.h"
#include "generator/NumberPool.h"

namespace zw {

struct Thresholds {
    long long lo = 0;
    long long hi = 0;
};

// Frequent groups: Round(Max - 0.3 * (Max - Min)) .. Round(Max).
Thresholds FrequentGroupThresholds(const TChart& chart);
// Rarest groups: 0 .. Round(Min + 0.3 * (Max - Min)).
Thresholds RarestGroupThresholds(const TChart& chart);
// Frequent numbers with percentage P and divisor 100 or 200:
// Round(Max - P / divisor * (Max - Min)) .. Round(Max).
Thresholds FrequentNumberThresholds(const TChart& chart, int percentage, int divisor);
// Rarest numbers: Round(Min) .. Round(Min + P / divisor * (Max - Min)).
Thresholds RarestNumberThresholds(const TChart& chart, int percentage, int divisor);

// For every group of `size` neighbouring numbers whose point k (k = 0 .. Count - size) lies in
// lo < Y <= hi: appends k + 1 .. k + size.
void AppendGroups(NumberPool& pool, const TChart& chart, int size, Thresholds range);
// For every point k with lo <= Y <= hi: appends k + 1 `times` times.
void AppendNumbers(NumberPool& pool, const TChart& chart, Thresholds range, int times);

}  // namespace zw
