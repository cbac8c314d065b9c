#pragma once
// The chart of the page "Systeme" beside a complete wheel: rows against the share of the draws
// meeting the condition that the best rows of that size guarantee.
#include <QWidget>
#include <string>
#include <vector>

#include "ui/CoverageCurve.h"

namespace zw::qt {

class CoverageChart : public QWidget {
public:
    CoverageChart();
    // Shows the points with the title and the axes' words; hidden while there is no title.
    void show(const std::vector<CurvePoint>& points, const std::string& title,
              const std::string& rowsAxis, const std::string& shareAxis);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CurvePoint> m_points;
    QString m_title, m_rowsAxis, m_shareAxis;
};

}  // namespace zw::qt
