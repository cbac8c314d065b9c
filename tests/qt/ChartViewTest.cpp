#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>

#include "qt/WindowFixture.h"
#include "qt/chart/ChartView.h"
#include "stats/Primes.h"

namespace zw {
namespace {

std::vector<test::MadeUpDraw> history() {
    return {{"04.01.2020", {10, 11, 12, 13, 40, 41, 59}},
            {"08.01.2020", {10, 11, 12, 30, 31, 49, 2}},
            {"11.01.2020", {2, 3, 4, 5, 33, 44, 58}}};
}

QBarSet* barsOf(qt::ChartView* view) {
    const auto series = view->chart()->series();
    if (series.size() != 1)
        return nullptr;
    auto* bars = qobject_cast<QBarSeries*>(series.front());
    return bars && bars->count() == 1 ? bars->barSets().front() : nullptr;
}

template <typename Axis>
Axis* axisOf(qt::ChartView* view, Qt::Alignment side) {
    const auto axes = view->chart()->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.size() == 1 ? qobject_cast<Axis*>(axes.front()) : nullptr;
}

TEST(ChartView, TheDistributionButtonDrawsPrimesRedOnTheFixedAxis) {
    test::WindowFixture f(history());
    f.main->form.ActivePage = "TabSheet1";
    f.window->findChild<QToolButton*>("SpeedButton200")->click();

    auto* view = f.window->findChild<qt::ChartView*>("Chart1");
    ASSERT_NE(view, nullptr);
    QBarSet* set = barsOf(view);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->count(), 59);
    EXPECT_EQ(set->at(9), 2);  // 10 came twice
    EXPECT_EQ(set->color(), QColor(0, 128, 0));
    EXPECT_EQ(set->selectedColor(), QColor(255, 0, 0));
    QList<int> primes;
    for (int p : kPrimzahlen)
        primes << p - 1;
    QList<int> selected = set->selectedBars();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, primes);
    EXPECT_EQ(set->pen().style(), Qt::NoPen);

    auto* values = axisOf<QValueAxis>(view, Qt::AlignLeft);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->min(), 0);
    EXPECT_EQ(values->max(), 2);
    auto* categories = axisOf<QCategoryAxis>(view, Qt::AlignBottom);
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->categoriesLabels(), QStringList({"1", "5", "10", "15", "20", "25", "30",
                                                           "35", "40", "45", "50", "55", "59"}));
    EXPECT_EQ(categories->titleText().toStdString(),
              "Zahlenverteilung&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Ziehungen:&nbsp;3&nbsp;&nbsp;&nbsp;"
              "&nbsp;Quersumme:&nbsp;120");
}

TEST(ChartView, ADatabaseButtonShowsItsDiagramOnTheDiagramPage) {
    test::WindowFixture f(history());
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentIndex(pages->indexOf(f.window->findChild<QWidget*>("TabSheet2")));
    f.window->findChild<QPushButton*>("Button4")->click();

    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet5");
    auto* view = f.window->findChild<qt::ChartView*>("Chart1");
    QBarSet* set = barsOf(view);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count(), 59);
    EXPECT_TRUE(set->selectedBars().isEmpty());
    auto* values = axisOf<QValueAxis>(view, Qt::AlignLeft);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->max(), 1);  // automatic: up to the largest count

    f.window->findChild<QPushButton*>("Button9")->click();
    ASSERT_NE(barsOf(view), nullptr);
    EXPECT_EQ(barsOf(view)->count(), 7);
}

TEST(ChartView, LabelsOfTheCategoryAxis) {
    auto labels = [](int from, int to) {
        std::vector<ChartPoint> points;
        for (int x = from; x <= to; ++x) {
            ChartPoint point;
            point.x = x;
            points.push_back(point);
        }
        std::string texts;
        for (const auto& [index, text] : qt::CategoryLabels(points))
            texts += (texts.empty() ? "" : " ") + text.toStdString();
        return texts;
    };
    EXPECT_EQ(labels(0, 6), "0 1 2 3 4 5 6");
    EXPECT_EQ(labels(1, 59), "1 5 10 15 20 25 30 35 40 45 50 55 59");
    // Round values too near the first or last label are left out.
    EXPECT_EQ(labels(91, 286), "91 120 140 160 180 200 220 240 260 286");
    EXPECT_EQ(labels(5, 5), "5");
    EXPECT_EQ(labels(1, 0), "");
}

TEST(ChartView, PngShowsTheSameChart) {
    test::TestHome home;
    TChart chart;
    chart.Series2.AddXY(1, 5, kClGreen);
    chart.Series2.AddXY(2, 3, kClRed);
    chart.BottomAxisTitle = "Probe";
    const std::string path = home.path("chart.png");
    ASSERT_EQ(qt::RenderChartPng(chart, path), std::nullopt);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1200, 640));
    bool red = false, green = false;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            red = red || c == QColor(255, 0, 0);
            green = green || c == QColor(0, 128, 0);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);

    EXPECT_NE(qt::RenderChartPng(chart, home.path("missing/dir/chart.png")), std::nullopt);
}

}  // namespace
}  // namespace zw
