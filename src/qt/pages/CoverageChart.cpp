#include "qt/pages/CoverageChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zw::qt {

CoverageChart::CoverageChart() {
    setObjectName("WheelCoverageChart");
    setMinimumHeight(fontMetrics().height() * 14);
    setVisible(false);
}

void CoverageChart::show(const std::vector<CurvePoint>& points, const std::string& title,
                         const std::string& rowsAxis, const std::string& shareAxis) {
    const QString newTitle = QString::fromStdString(title);
    if (points == m_points && newTitle == m_title &&
        QString::fromStdString(rowsAxis) == m_rowsAxis && isVisible() == !title.empty())
        return;
    m_points = points;
    m_title = newTitle;
    m_rowsAxis = QString::fromStdString(rowsAxis);
    m_shareAxis = QString::fromStdString(shareAxis);
    setVisible(!title.empty());
    update();
}

void CoverageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    painter.drawText(QRect(0, 0, width(), line), Qt::AlignLeft | Qt::AlignVCenter, m_title);

    // The share axis from a whole ten per cent below the smallest share up to 100.
    double lowest = 100;
    for (const CurvePoint& point : m_points)
        lowest = std::min(lowest, point.coverage * 100);
    const int bottomShare = std::clamp(static_cast<int>(std::floor(lowest / 10)) * 10, 0, 90);
    const int shareStep = (100 - bottomShare) > 50 ? 20 : 10;
    int firstRows = m_points.empty() ? 0 : m_points.front().rows;
    int lastRows = m_points.empty() ? 1 : m_points.back().rows;
    if (lastRows <= firstRows)
        lastRows = firstRows + 1;

    // Title, the share axis's words above its numbers, the plot, the rows' numbers and words.
    const int tickWidth = metrics.horizontalAdvance("100") + line / 2;
    const QRect plot(line + tickWidth, line * 3, width() - (line + tickWidth) - line,
                     height() - line * 6);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const auto x = [&](double rows) {
        return plot.left() + (rows - firstRows) / (lastRows - firstRows) * plot.width();
    };
    const auto y = [&](double share) {
        return plot.bottom() - (share - bottomShare) / (100 - bottomShare) * plot.height();
    };

    const QColor grid = palette().color(QPalette::Mid);
    painter.setPen(grid);
    for (int share = bottomShare; share <= 100; share += shareStep) {
        painter.drawLine(QPointF(plot.left(), y(share)), QPointF(plot.right(), y(share)));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(line, y(share) - line / 2.0, tickWidth - line / 4.0, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(share));
        painter.setPen(grid);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // Every size measured has its tick, as long as their numbers do not run into each other.
    const int labelWidth = metrics.horizontalAdvance(QString::number(lastRows)) + line / 2;
    double lastLabel = -1e9;
    for (const CurvePoint& point : m_points) {
        const double at = x(point.rows);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + line / 4.0));
        if (at - lastLabel < labelWidth && point.rows != m_points.back().rows)
            continue;
        painter.drawText(
            QRectF(at - labelWidth / 2.0, plot.bottom() + line / 4.0, labelWidth, line),
            Qt::AlignCenter, QString::number(point.rows));
        lastLabel = at;
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + line + line / 4, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_rowsAxis);
    painter.drawText(QRect(0, line + line / 2, width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     m_shareAxis);

    if (m_points.empty())
        return;
    QPainterPath path;
    path.moveTo(x(m_points.front().rows), y(m_points.front().coverage * 100));
    for (const CurvePoint& point : m_points)
        path.lineTo(x(point.rows), y(point.coverage * 100));
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
    painter.drawPath(path);
    painter.setBrush(QColor(0x2e, 0x7d, 0x32));
    for (const CurvePoint& point : m_points)
        painter.drawEllipse(QPointF(x(point.rows), y(point.coverage * 100)), 3, 3);
}

}  // namespace zw::qt
