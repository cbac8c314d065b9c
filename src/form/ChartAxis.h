#pragma once
// Where the value axis of a chart is drawn from. The calculation takes its thresholds from the
// axis range itself (TChart::AxisMinimum); only the drawing starts lower.
#include <algorithm>
#include <cmath>

#include "form/Chart.h"

namespace zw {

// A step below AxisMinimum when that lies above 0: from exactly the smallest value the bar of
// that value would have no height and the least drawn number would look missing. Never below
// the bar base 0.
inline double DrawnAxisMinimum(const TChart& chart) {
    const double low = chart.AxisMinimum();
    if (low <= 0)
        return low;
    const double step = std::max(1.0, std::ceil((chart.AxisMaximum() - low) / 10));
    return std::max(0.0, low - step);
}

}  // namespace zw
