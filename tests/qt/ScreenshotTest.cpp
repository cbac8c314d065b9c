// Pictures of every page and both dialogs, in German, English and Russian, for a
// person to look at.
// Runs only when ZIEHWERK_SCREENSHOT_DIR names a folder, best under Xvfb:
//   ZIEHWERK_SCREENSHOT_DIR=shots QT_QPA_PLATFORM=xcb xvfb-run -a bin/ziehwerk_qt_tests
//       --gtest_filter='Screenshots.*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <random>

#include "draws/Dates.h"
#include "qt/Form3Dialog.h"
#include "qt/Form6Dialog.h"
#include "qt/WindowFixture.h"

namespace zw {
namespace {

QString screenshotDir() {
    return qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
}

void save(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    ASSERT_TRUE(widget->grab().save(QDir(screenshotDir()).filePath(name + ".png")));
}

TEST(Screenshots, CalculationPages) {
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "ZIEHWERK_SCREENSHOT_DIR not set";
    QDir().mkpath(screenshotDir());
    test::WindowFixture f;
    f.window->resize(f.main->form.width, f.main->form.height);
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet6"));
    auto* inner = f.window->findChild<QTabWidget*>("PageControl2");
    for (const char* page : {"TabSheet8", "TabSheet9", "TabSheet7", "TabSheet10"}) {
        inner->setCurrentWidget(f.window->findChild<QWidget*>(page));
        QTest::qWait(50);
        save(f.window.get(), QString("berechnung-") + page);
    }
}

TEST(Screenshots, NumberDialog) {
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "ZIEHWERK_SCREENSHOT_DIR not set";
    QDir().mkpath(screenshotDir());
    test::WindowFixture f;
    for (int field = 13; field <= 18; ++field)
        f.main->form.SetTipField(field, std::to_string(field * 3 - 30));
    QTimer::singleShot(100, [] {
        auto* dialog = dynamic_cast<qt::Form6Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        save(dialog, "form6-tip");
        dialog->findChild<QPushButton*>("BitBtn4")->click();
        QTest::qWait(100);
        dialog->findChild<QPushButton*>("BitBtn4")->click();
        QTest::qWait(100);
        save(dialog, "form6-animation");
        dialog->reject();
    });
    f.window->findChild<QToolButton*>("Tipp3Edit")->click();

    // Calculation mode with weights, as the pool review shows it.
    TForm6& model = f.main->Form6.Current();
    for (int n = 1; n <= 59; ++n) {
        model.SetTicked(n, n % 4 != 0);
        model.SetWeight(n, n % 4 != 0 ? std::to_string(n % 13 + 1) : "0");
    }
    model.SetWeight(58, "125");
    QTimer::singleShot(100, [] {
        auto* dialog = dynamic_cast<qt::Form6Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        save(dialog, "form6-calculation");
        dialog->reject();
    });
    f.main->Form6.ShowModal();
}

// The shipped language files, as the program finds them beside itself.
void CopyLanguageFiles(test::TestHome& home) {
    const QDir shipped(QCoreApplication::applicationDirPath() + "/land");
    QDir().mkpath(QString::fromStdString(home.path("land")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QString::fromStdString(home.path("land/")) + name);
}

// Two draws a week for two years from a fixed generator, so that the charts look like those of
// a real history; the last draw is fixed, for the hits on the sheet.
std::vector<test::MadeUpDraw> ScreenshotHistory() {
    std::mt19937 generator(59);
    const double lastSaturday = DateFromCivil(2025, 12, 27);
    std::vector<test::MadeUpDraw> draws;
    for (int week = 103; week >= 0; --week) {
        for (const double day : {lastSaturday - 7 * week - 3, lastSaturday - 7 * week}) {
            std::vector<int> numbers;
            while (numbers.size() < 7) {
                const int n = static_cast<int>(generator() % 59) + 1;
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                    numbers.push_back(n);
            }
            std::sort(numbers.begin(), numbers.begin() + 6);
            draws.push_back({FormatDate(day), numbers});
        }
    }
    draws.back() = {FormatDate(lastSaturday), {2, 8, 15, 22, 36, 59, 40}};
    return draws;
}

TEST(Screenshots, EveryPageInThreeLanguages) {
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "ZIEHWERK_SCREENSHOT_DIR not set";
    QDir().mkpath(screenshotDir());
    const std::vector<test::MadeUpDraw> draws = ScreenshotHistory();
    // A few rows with hits, the third one locked, as a player's sheet looks.
    std::string rows;
    const int numbers[4][6] = {{4, 8, 15, 22, 41, 59},
                               {2, 11, 27, 36, 40, 52},
                               {5, 13, 19, 33, 47, 55},
                               {3, 9, 22, 30, 44, 58}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            rows += "\"Edit" + std::to_string(row * 6 + column + 1) + "\"=\"" +
                    std::to_string(numbers[row][column]) + "\"\n";
    test::WindowFixture f(draws, rows);
    f.main->Click("Label31");
    // A jackpot and the rows sold, so the panel shows the jackpot share.
    f.main->form["JackpotEdit"].text = "20000000";
    f.main->form["SoldRowsEdit"].text = "30000000";
    f.window->binder().refresh();
    CopyLanguageFiles(f.home);
    f.window->resize(f.main->form.width, f.main->form.height);
    // The odds of the rows are counted on a thread of their own.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !f.window->findChild<QLabel*>("OddsCell1_1")->text().isEmpty(); }, 5000));
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    auto* inner = f.window->findChild<QTabWidget*>("PageControl2");
    // The page "Systeme" during a search on all 59 numbers, stopped with Esc.
    pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet11"));
    f.main->wheels.PoolAll();
    // "3 if 6": with all 59 numbers a smaller p promises no more, and the page would ask.
    f.main->form.SetPosition(f.main->form["WheelPUpDown"], 6);
    f.main->form.SetPosition(f.main->form["WheelSecondsUpDown"], 600);
    f.main->Click("WheelBuild");
    f.window->binder().refresh();
    QTest::qWait(1500);
    save(f.window.get(), "de-wheels-running");
    // "Abbrechen" (a key sent to a window Xvfb has not made active reaches no shortcut).
    f.window->findChild<QPushButton*>("WheelCancel")->click();
    for (int wait = 0; wait < 1200 && f.main->wheels.Running(); ++wait)
        QTest::qWait(50);
    ASSERT_FALSE(f.main->wheels.Running());
    f.main->wheels.PoolClear();
    // A proven wheel "3 if 3" on 1..12 for the page "Systeme".
    for (int n = 1; n <= 12; ++n)
        f.main->wheels.Toggle(n);
    f.main->form.SetPosition(f.main->form["WheelPUpDown"], 3);
    f.main->form.SetPosition(f.main->form["WheelSecondsUpDown"], 2);
    f.main->Click("WheelBuild");
    // The wheel, and beside it the curve of fewer rows, measured size by size in the background.
    for (int wait = 0;
         wait < 1200 && (f.main->wheels.Running() || f.main->wheels.Curve().Running()); ++wait)
        QTest::qWait(50);
    f.window->binder().refresh();
    for (const auto& [code, item] : {std::pair{"de", "Deutsch1"}, std::pair{"en", "Englisch1"},
                                     std::pair{"ru", "Russisch1"}}) {
        f.window->findChild<QAction*>(item)->trigger();
        QTest::qWait(50);
        for (const char* page : {"TabSheet1", "TabSheet5", "TabSheet2", "TabSheet3"}) {
            pages->setCurrentWidget(f.window->findChild<QWidget*>(page));
            QTest::qWait(50);
            save(f.window.get(), QString("%1-%2").arg(code, page));
        }
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet11"));
        QTest::qWait(50);
        save(f.window.get(), QString("%1-wheels").arg(code));
        // The tests of chance on "Diagramm", then the distribution again for the next language.
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet5"));
        f.window->findChild<QToolButton*>("SpeedButton1000")->click();
        QTest::qWait(50);
        save(f.window.get(), QString("%1-randomness").arg(code));
        f.window->findChild<QToolButton*>("SpeedButton200")->click();
        // The odds panel on its own, large enough to read in the manual.
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet1"));
        QTest::qWait(50);
        save(f.window->findChild<QWidget*>("OddsPanel"), QString("%1-odds").arg(code));
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet6"));
        for (const char* page : {"TabSheet8", "TabSheet9", "TabSheet7", "TabSheet10"}) {
            inner->setCurrentWidget(f.window->findChild<QWidget*>(page));
            QTest::qWait(50);
            save(f.window.get(), QString("%1-TabSheet6-%2").arg(code, page));
        }
        const QString dialogName = QString("%1-form6").arg(code);
        QTimer::singleShot(100, [dialogName] {
            auto* dialog = dynamic_cast<qt::Form6Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            save(dialog, dialogName);
            dialog->reject();
        });
        f.window->findChild<QToolButton*>("Tipp1Edit")->click();
        const QString entryName = QString("%1-form3").arg(code);
        QTimer::singleShot(100, [entryName] {
            auto* dialog = dynamic_cast<qt::Form3Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            save(dialog, entryName);
            dialog->reject();
        });
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet2"));
        f.window->findChild<QAbstractButton*>("BitBtn8")->click();
    }
}

}  // namespace
}  // namespace zw
