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
    f.main->form.SetPosition(f.main->form["WheelPUpDown"], 3);
    f.main->form.SetPosition(f.main->form["WheelSecondsUpDown"], 600);
    f.window->findChild<QPushButton*>("WheelBuild")->click();
    ASSERT_TRUE(f.main->wheels.Running());
    QTest::qWait(100);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    for (int wait = 0; wait < 800 && f.main->wheels.Running(); ++wait)
        QTest::qWait(25);
    EXPECT_FALSE(f.main->wheels.Running());
}

}  // namespace
}  // namespace zw
