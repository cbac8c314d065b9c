#pragma once
// The main chart "Chart1" on screen: bars of the active series with their point colours, the
// value axis as the model sets it, and the caption under the category axis. The PNG export draws
// through the same view, so a saved diagram looks like the one in the window.
#include <QChartView>
#include <optional>
#include <string>
#include <vector>

#include "form/Chart.h"

namespace zw::qt {

class ChartView : public QChartView {
public:
    explicit ChartView(const TChart& model, QWidget* parent = nullptr);

    // Draws the model again when it changed since the last drawing. A drawing made while the
    // view was hidden is made again when it is shown: Qt Charts lays out a chart changed while
    // hidden against a stale size.
    void showModel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Drawn {
        std::vector<ChartPoint> points;
        bool automatic = true;
        double minimum = 0;
        double maximum = 0;
        std::string caption;
        bool operator==(const Drawn&) const = default;
    };
    Drawn current() const;

    const TChart& m_model;
    std::optional<Drawn> m_drawn;
    bool m_drawnHidden = false;
};

// Fills chart with the active series of the model (replacing what it held).
void DrawChart(QChart& chart, const TChart& model);

// The positions (point indexes) and texts of the category-axis labels: every point of a short
// series, else the first and last point and the round values between them.
std::vector<std::pair<int, QString>> CategoryLabels(const std::vector<ChartPoint>& points);

// Draws the model as the window shows it into a PNG file; returns the error text on failure.
// Needs a running QApplication.
std::optional<std::string> RenderChartPng(const TChart& model, const std::string& path);

}  // namespace zw::qt
