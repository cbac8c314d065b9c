#include "form/Chart.h"

#include <algorithm>
#include <utility>

namespace zw {

void TBarSeries::AddXY(double x, double y, Colour colour, std::string label) {
    const auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                                     [](double value, const ChartPoint& p) { return value < p.x; });
    m_points.insert(at, ChartPoint{x, y, colour, std::move(label)});
}

// The automatic range of bars: from the bar base 0 to the extremes of the visible points.
static std::pair<double, double> visibleRange(const TChart& chart) {
    double smallest = 0;
    double largest = 0;
    for (const TBarSeries* series : {&chart.Series2, &chart.Series1}) {
        if (!series->Active)
            continue;
        for (const ChartPoint& p : series->Points()) {
            smallest = std::min(smallest, p.y);
            largest = std::max(largest, p.y);
        }
    }
    return {smallest, largest};
}

double TChart::AxisMinimum() const {
    return LeftAxis.Automatic ? visibleRange(*this).first : LeftAxis.Minimum;
}

double TChart::AxisMaximum() const {
    return LeftAxis.Automatic ? visibleRange(*this).second : LeftAxis.Maximum;
}

void TChart::SetBottomAxisTitle(std::function<std::string()> make) {
    m_makeTitle = std::move(make);
    BottomAxisTitle = m_makeTitle();
}

void TChart::RemakeBottomAxisTitle() {
    if (m_makeTitle)
        BottomAxisTitle = m_makeTitle();
    if (m_makeNote)
        Note = m_makeNote();
}

void TChart::SetNote(std::function<std::string()> make) {
    m_makeNote = std::move(make);
    Note = m_makeNote();
}

void TChart::BeginSeries2(std::string statistic) {
    Statistic = std::move(statistic);
    Series2.Active = true;
    Series1.Active = false;
    Series2.Clear();
    m_makeNote = nullptr;
    Note.clear();
}

}  // namespace zw
