// The calculation run in the window: the window stays usable between attempts, the button shows
// the run state and a second click stops the run. With ZIEHWERK_SCREENSHOT_DIR set it also keeps
// a picture of the window during the run:
//   ZIEHWERK_SCREENSHOT_DIR=shots QT_QPA_PLATFORM=xcb xvfb-run -a bin/ziehwerk_qt_tests
//       --gtest_filter='CalculationWindow.*'
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "draws/Dates.h"
#include "qt/WindowFixture.h"
#include "support/SyntheticDraws.h"

namespace zw {
namespace {

// Sixty draws on Wednesdays and Saturdays from 4 June 2025.
std::vector<TZiehung> History() {
    return test::SyntheticDraws(60, DateFromCivil(2025, 6, 4), 31);
}

// Six primes hold at most one even number: a run with these options can only end by its budget
// (thirty million attempts) or a stop.
void MakeRulesImpossible(TForm1& form) {
    form.CheckBox(22).checked = true;
    form.SetPosition(10, 6);
    form.CheckBox(25).checked = true;
    form.SetPosition(15, 2);
    form.SetPosition(7, 30000);
}

QString StatusText(qt::MainWindow& window) {
    return window.findChild<QLabel*>("StatusPanel1")->text();
}

TEST(CalculationWindow, ALongRunKeepsTheWindowUsableAndASecondClickStopsIt) {
    test::WindowFixture f(History());
    TForm1& form = f.main->form;
    MakeRulesImpossible(form);
    f.window->binder().refresh();
    auto* button = f.window->findChild<QPushButton*>("BitBtn4");
    auto* rows = f.window->findChild<QSpinBox*>("UpDown8");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(rows, nullptr);

    QString captionDuringRun, statusDuringRun;
    int rowsDuringRun = 0;
    QTimer::singleShot(700, [&] {
        rows->stepBy(-1);  // an option changed during the run reaches the model at once
        rowsDuringRun = form.Pos(8);
        QTest::qWait(120);  // the window repaints at a human rate, not at every attempt
        captionDuringRun = button->text();
        statusDuringRun = StatusText(*f.window);
        const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            f.window->grab().save(QDir(dir).filePath("calculation-running.png"));
        }
        button->click();
    });
    button->click();  // returns when the run has ended

    EXPECT_EQ(rowsDuringRun, 11);
    EXPECT_EQ(captionDuringRun, "Stoppen");
    EXPECT_TRUE(statusDuringRun.startsWith("1.Tipp:  ")) << statusDuringRun.toStdString();
    EXPECT_TRUE(statusDuringRun.contains("  QS: ")) << statusDuringRun.toStdString();
    EXPECT_EQ(button->text(), "Tipps &berechnen");
    EXPECT_EQ(StatusText(*f.window), "Tipps wurden neu berechnet");
    EXPECT_FALSE(form.Berechnunglaeuft);
}

TEST(CalculationWindow, ClosingTheWindowDuringARunStopsItFirst) {
    test::WindowFixture f(History());
    TForm1& form = f.main->form;
    MakeRulesImpossible(form);
    form.SetPosition(5, 1);
    bool stillOpenDuringRun = false;
    QTimer::singleShot(300, [&] {
        f.window->close();
        stillOpenDuringRun = f.window->isVisible();
    });
    f.window->findChild<QPushButton*>("BitBtn4")->click();
    QTest::qWait(50);
    EXPECT_TRUE(stillOpenDuringRun);
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_FALSE(form.Berechnunglaeuft);
    EXPECT_EQ(form.Pos(5), 1);
}

}  // namespace
}  // namespace zw
