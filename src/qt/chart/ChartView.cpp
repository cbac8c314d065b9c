#include "qt/chart/ChartView.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFileInfo>
#include <QPixmap>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "form/ChartAxis.h"

namespace zw::qt {

namespace {

QColor toQColor(Colour colour) {
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

const TBarSeries* shownSeries(const TChart& model) {
    if (model.Series2.Active)
        return &model.Series2;
    if (model.Series1.Active)
        return &model.Series1;
    return nullptr;
}

QString numberText(double value) {
    return QString::number(value, 'g', 12);
}

// Axis titles are shown as rich text, which would fold the caption's runs of blanks into one.
QString keepBlanks(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace(' ', "&nbsp;");
}

// A round step for about eight value labels: 1, 2 or 5 times a power of ten, at least 1.
double tickInterval(double range) {
    const double rough = std::max(1.0, range / 8);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

}  // namespace

std::vector<std::pair<int, QString>> CategoryLabels(const std::vector<ChartPoint>& points) {
    std::vector<std::pair<int, QString>> labels;
    const int count = static_cast<int>(points.size());
    if (count == 0)
        return labels;
    const int step = count <= 15 ? 1 : count <= 70 ? 5 : count <= 150 ? 10 : 20;
    const double first = points.front().x;
    const double last = points.back().x;
    labels.emplace_back(0, numberText(first));
    for (int i = 1; i + 1 < count; ++i) {
        const double x = points[static_cast<std::size_t>(i)].x;
        const bool round = std::fmod(x, step) == 0;
        // Keep round labels off the first and last one, so that no two texts run together.
        if (round && x - first >= step / 2.0 && last - x >= step / 2.0)
            labels.emplace_back(i, numberText(x));
    }
    if (count > 1)
        labels.emplace_back(count - 1, numberText(last));
    return labels;
}

void DrawChart(QChart& chart, const TChart& model) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.legend()->hide();
    chart.setAnimationOptions(QChart::NoAnimation);

    const TBarSeries* series = shownSeries(model);
    const std::vector<ChartPoint> empty;
    const std::vector<ChartPoint>& points = series ? series->Points() : empty;

    auto* bars = new QBarSeries;
    bars->setBarWidth(0.8);
    auto* set = new QBarSet(QString());
    const QColor seriesColour = toQColor(series ? series->SeriesColor : kClGreen);
    set->setColor(seriesColour);
    // Qt draws a selected bar in the selected colour (its fill only, hence no pen): that is how
    // single bars, the primes, get a colour of their own.
    set->setPen(Qt::NoPen);
    for (std::size_t i = 0; i < points.size(); ++i) {
        set->append(points[i].y);
        const Colour colour = points[i].colour;
        if (colour != kClSeries && toQColor(colour) != seriesColour) {
            set->setSelectedColor(toQColor(colour));
            set->selectBar(static_cast<int>(i));
        }
    }
    bars->append(set);
    chart.addSeries(bars);

    auto* categories = new QCategoryAxis;
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    categories->setStartValue(-0.5);
    categories->setRange(-0.5, std::max<double>(0.5, static_cast<double>(points.size()) - 0.5));
    for (const auto& [index, text] : CategoryLabels(points))
        categories->append(text, index);
    // A category axis without categories has no size: Qt then stacks it, its caption included,
    // in the chart's corner. An empty statistic keeps its axis with one blank label.
    if (points.empty())
        categories->append(" ", 0);
    categories->setGridLineVisible(false);
    categories->setTitleText(keepBlanks(model.BottomAxisTitle));
    chart.addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);

    auto* values = new QValueAxis;
    const double low = DrawnAxisMinimum(model);
    double high = model.AxisMaximum();
    if (high <= low)
        high = low + 1;  // a flat statistic still gets a drawable range
    values->setRange(low, high);
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(tickInterval(high - low));
    values->setLabelFormat("%.0f");
    chart.addAxis(values, Qt::AlignLeft);
    bars->attachAxis(values);
}

ChartView::ChartView(const TChart& model, QWidget* parent)
    : QChartView(new QChart, parent), m_model(model) {
    setRenderHint(QPainter::Antialiasing);
    showModel();
}

ChartView::Drawn ChartView::current() const {
    Drawn d;
    if (const TBarSeries* series = shownSeries(m_model))
        d.points = series->Points();
    d.automatic = m_model.LeftAxis.Automatic;
    d.minimum = DrawnAxisMinimum(m_model);
    d.maximum = m_model.AxisMaximum();
    d.caption = m_model.BottomAxisTitle;
    return d;
}

void ChartView::showModel() {
    Drawn now = current();
    if (m_drawn && *m_drawn == now)
        return;
    // A fresh chart each time: Qt Charts does not lay out again axes replaced in a chart that
    // was drawn before (stale labels, the new axes stacked in a corner), least of all while the
    // view is hidden.
    auto* fresh = new QChart;
    fresh->setMargins(QMargins(4, 4, 4, 4));
    DrawChart(*fresh, m_model);
    QChart* old = chart();
    setChart(fresh);
    delete old;
    m_drawn = std::move(now);
    m_drawnHidden = !isVisible();
}

void ChartView::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    if (m_drawnHidden)
        m_drawn.reset();
    showModel();
}

std::optional<std::string> RenderChartPng(const TChart& model, const std::string& path) {
    ChartView view(model);
    view.resize(1200, 640);
    const QPixmap image = view.grab();
    const QString file = QString::fromStdString(path);
    if (!image.save(file, "PNG"))
        return path + ": das Bild konnte nicht geschrieben werden";
    return std::nullopt;
}

}  // namespace zw::qt
