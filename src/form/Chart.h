#pragma once
// The main chart "Chart1" as a model: the statistics write their result into its bar series
// "Series2", and the tip calculation reads it back from there.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "form/Controls.h"

namespace zw {

// A point drawn in its series' colour instead of a colour of its own.
constexpr Colour kClSeries = 0xFF100000;

struct ChartPoint {
    double x = 0;
    double y = 0;
    Colour colour = kClSeries;
    std::string label;

    bool operator==(const ChartPoint&) const = default;
};

class TBarSeries {
public:
    explicit TBarSeries(Colour seriesColour) : SeriesColor(seriesColour) {}

    Colour SeriesColor;
    bool Active = true;

    void Clear() { m_points.clear(); }
    // Keeps the points in ascending X: a point goes after every point with X not above its own.
    void AddXY(double x, double y, Colour colour = kClSeries, std::string label = {});
    std::size_t Count() const { return m_points.size(); }
    double YValue(std::size_t index) const { return m_points.at(index).y; }
    const ChartPoint& Point(std::size_t index) const { return m_points.at(index); }
    const std::vector<ChartPoint>& Points() const { return m_points; }

private:
    std::vector<ChartPoint> m_points;
};

struct TValueAxis {
    bool Automatic = true;
    double Minimum = 0;
    double Maximum = 0;
};

class TChart {
public:
    TChart() : Series2(kClGreen), Series1(kClRed) {}

    TBarSeries Series2;
    TBarSeries Series1;
    TValueAxis LeftAxis;
    std::string BottomAxisTitle;  // the category-axis caption every statistic composes
    // The operation whose result Series2 holds ("SpeedButton2Click", "Button5Click" ...), so the
    // diagram toolbar can mark the chart in view; empty when no statistic filled it.
    std::string Statistic;
    // Figures shown under the chart (the tests of chance); empty for the other statistics.
    std::string Note;

    // The range of the value axis: fixed, or with Automatic from the bar base 0 up to the largest
    // visible value. The calculation takes its thresholds from it; the drawn axis starts lower
    // (DrawnAxisMinimum in form/ChartAxis.h).
    double AxisMinimum() const;
    double AxisMaximum() const;

    // Sets the category-axis caption and keeps how it was made (from the message lines of the
    // language in use and the statistic's figures), so that a language switch makes it again.
    void SetBottomAxisTitle(std::function<std::string()> make);
    void RemakeBottomAxisTitle();
    // Sets the note under the chart, made again with the caption on a language switch.
    void SetNote(std::function<std::string()> make);

    // Series2 becomes the one active series, without points, filled by the named operation
    // (none: no statistic, as after a history test).
    void BeginSeries2(std::string statistic = {});

private:
    std::function<std::string()> m_makeTitle;
    std::function<std::string()> m_makeNote;
};

}  // namespace zw
