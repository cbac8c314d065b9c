#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

// The page "Systeme" as a person uses it: numbers clicked on the grid, "Berechnen", the rows in
// the table with the proof beside them; Esc stops a long search and keeps a checked wheel.
TEST(WheelPageWindow, ClickedPoolIsBuiltAndProved) {
    test::WindowFixture f;
    for (int n = 1; n <= 8; ++n)
        f.window->findChild<QToolButton*>(QString("WheelNumber%1").arg(n))->click();
    EXPECT_EQ(f.main->wheels.pool, 0x1FEu);
    EXPECT_EQ(f.window->findChild<QLabel*>("WheelPoolText")->text(), "Zahlenpool: 8 Zahlen");
    f.main->form.SetPosition(f.main->form["WheelPUpDown"], 3);
    f.window->findChild<QPushButton*>("WheelBuild")->click();
    for (int wait = 0; wait < 400 && f.main->wheels.Running(); ++wait)
        QTest::qWait(25);
    QTest::qWait(150);  // the page's timer takes the result
    auto* table = f.window->findChild<QTableWidget*>("WheelRows");
    ASSERT_TRUE(f.main->wheels.Result());
    EXPECT_EQ(table->rowCount(), static_cast<int>(f.main->wheels.Result()->rows.size()));
    EXPECT_TRUE(f.window->findChild<QLabel*>("WheelSummary")
                    ->text()
                    .contains("garantiert: geprüft über alle 56 Kombinationen"));
    EXPECT_TRUE(f.window->findChild<QPushButton*>("WheelBuild")->isEnabled());
    EXPECT_FALSE(f.window->findChild<QPushButton*>("WheelCancel")->isEnabled());
}

TEST(WheelPageWindow, EscapeStopsTheSearch) {
    test::WindowFixture f;
    f.main->wheels.PoolAll();
    // "3 if 6": with all 59 numbers a smaller p promises no more, and the page would ask first.
    f.main->form.SetPosition(f.main->form["WheelPUpDown"], 6);
    f.main->form.SetPosition(f.main->form["WheelSecondsUpDown"], 600);
    f.window->findChild<QPushButton*>("WheelBuild")->click();
    ASSERT_TRUE(f.main->wheels.Running());
    QTest::qWait(100);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    for (int wait = 0; wait < 800 && f.main->wheels.Running(); ++wait)
        QTest::qWait(25);
    EXPECT_FALSE(f.main->wheels.Running());
}

// "Als PDF..." writes the report through the window's PDF writer.
TEST(WheelPageWindow, TheReportIsWrittenAsPdf) {
    test::WindowFixture f;
    ASSERT_TRUE(f.main->wheels.writePdf);
    const std::string path = f.home.path("wheel.pdf");
    std::vector<std::string> lines(120, "1 - 2 - 3 - 4 - 5 - 6");
    lines.front() = "Ziehwerk: System – geprüft über alle 220 Kombinationen";
    ASSERT_TRUE(f.main->wheels.writePdf(path, lines));
    const std::string pdf = f.home.readFile("wheel.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF")) << pdf.substr(0, 10);
    EXPECT_FALSE(f.main->wheels.writePdf(f.home.path("no/such/folder/wheel.pdf"), lines));
}

}  // namespace
}  // namespace zw
