/*
 * Keeps bar series points sorted by x and works out the left axis range, either fixed by the axis
 * or derived from the series values.
 */
#include "core/Chart.h"

#include <algorithm>

namespace zw {

void TBarSeries::AddXY(double x, double y, Colour colour, std::string label) {
    // upper_bound puts the new point after any point with an equal x, so points of the same x stay
    // in the order they were added.
    const auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                                     [](double value, const ChartPoint& p) { return value < p.x; });
    m_points.insert(at, ChartPoint{x, y, colour, std::move(label)});
}

static double largestVisible(const TChart& chart) {
    // Starting at 0 keeps 0 inside the automatic range: the maximum is never below 0, and only
    // points of active series count.
    double largest = 0;
    for (const TBarSeries* series : {&chart.Series2, &chart.Series1}) {
        if (!series->Active) continue;
        for (const ChartPoint& p : series->Points()) largest = std::max(largest, p.y);
    }
    return largest;
}

double TChart::AxisMinimum() const {
    if (!LeftAxis.Automatic) return LeftAxis.Minimum;
    // The automatic minimum also starts at 0, so it is never above 0; only Series2 is read,
    // whether or not it is active.
    double smallest = 0;
    for (const ChartPoint& p : Series2.Points()) smallest = std::min(smallest, p.y);
    return smallest;
}

double TChart::AxisMaximum() const {
    return LeftAxis.Automatic ? largestVisible(*this) : LeftAxis.Maximum;
}

}  // namespace zw
