// The parameter analysis in the window: a progress bar and a cancel button in the status bar
// while it runs, the window usable, Esc cancels between two steps. With ZIEHWERK_SCREENSHOT_DIR
// set it also keeps a picture of the window during the analysis:
//   ZIEHWERK_SCREENSHOT_DIR=shots QT_QPA_PLATFORM=xcb xvfb-run -a bin/ziehwerk_qt_tests
//       --gtest_filter='AnalysisWindow.*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "draws/Dates.h"
#include "evaluation/AnalysisProgress.h"
#include "qt/WindowFixture.h"
#include "support/SyntheticDraws.h"

namespace zw {
namespace {

// Three hundred draws on Wednesdays and Saturdays from 1 June 2022.
std::vector<TZiehung> History() {
    return test::SyntheticDraws(300, DateFromCivil(2022, 6, 1), 77);
}

// Answers the next input box with text as soon as it is shown.
void AnswerInputBox(const QString& text) {
    QTimer::singleShot(20, [text] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            box->setTextValue(text);
            box->accept();
            return;
        }
        AnswerInputBox(text);
    });
}

// Cancels the next input box as soon as it is shown.
void CancelInputBox() {
    QTimer::singleShot(20, [] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            box->reject();
            return;
        }
        CancelInputBox();
    });
}

QString Panel(qt::MainWindow& window, int panel) {
    return window.findChild<QLabel*>(QString("StatusPanel%1").arg(panel))->text();
}

TEST(AnalysisWindow, ALongAnalysisShowsItsProgressAndEscCancelsIt) {
    test::WindowFixture f(History());
    TForm1& form = f.main->form;
    const auto folder = std::filesystem::current_path();
    std::filesystem::current_path(f.home.home());
    // Every step a run that spends its whole (small) budget: a few milliseconds per draw.
    form.CheckBox(22).checked = true;
    form.SetPosition(10, 6);
    form.CheckBox(25).checked = true;
    form.SetPosition(15, 2);
    form.SetPosition(7, 2);
    const double drawInView = form.Datum1;
    form["DateTimePicker1"].date = DateFromCivil(2022, 7, 1);  // where the analysis starts
    f.main->form.ActivePage = "TabSheet2";
    f.window->binder().refresh();

    auto* progress = f.window->findChild<QProgressBar*>("AnalysisProgress");
    auto* cancel = f.window->findChild<QPushButton*>(kCancelAnalysisButton);
    auto* start = f.window->findChild<QPushButton*>("BitBtn9");
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());

    bool progressShown = false, cancelShown = false, startDisabled = false;
    int doneDuringRun = 0, totalDuringRun = 0;
    QString status0, status1;
    bool firstPanelWhole = false;
    int polls = 0;
    // Looks at the window once a few draws are replayed and the window has been refreshed since
    // (it is, at most every 50 ms of wall time, however busy the machine is), then presses Esc.
    std::function<void()> watch = [&] {
        const bool seen = f.main->analysis.done >= 3 && progress->isVisible() &&
                          progress->value() >= 3 && !Panel(*f.window, 1).isEmpty();
        if (!seen && ++polls < 600) {
            QTimer::singleShot(50, watch);
            return;
        }
        QTest::qWait(120);  // the window repaints at a human rate, not at every attempt
        progressShown = progress->isVisible();
        cancelShown = cancel->isVisible();
        startDisabled = !start->isEnabled();
        doneDuringRun = progress->value();
        totalDuringRun = progress->maximum();
        status0 = Panel(*f.window, 0);
        const auto* first = f.window->findChild<QLabel*>("StatusPanel0");
        firstPanelWhole =
            first->contentsRect().width() >= first->fontMetrics().horizontalAdvance(first->text());
        status1 = Panel(*f.window, 1);
        const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            f.window->grab().save(QDir(dir).filePath("analysis-running.png"));
        }
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    };
    QTimer::singleShot(50, watch);
    AnswerInputBox("4711");
    start->click();  // returns when the analysis has ended

    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(startDisabled);
    EXPECT_GT(totalDuringRun, 280);
    EXPECT_GT(doneDuringRun, 0);
    EXPECT_LT(doneDuringRun, totalDuringRun);
    EXPECT_FALSE(status1.isEmpty());
    EXPECT_TRUE(firstPanelWhole) << status0.toStdString();  // beside the two progress bars
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(Panel(*f.window, 1), QString::fromUtf8(kAnalysisCancelled));
    // The draw in view is the one before the analysis, in the model and on the page, and
    // "Ziehung vom" shows its date again.
    EXPECT_EQ(form.Datum1, drawInView);
    EXPECT_EQ(form["DateTimePicker1"].date, drawInView);
    const auto* picker = f.window->findChild<QDateEdit*>("DateTimePicker1");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), QDate(2025, 4, 12));  // the newest of the 300 draws
    EXPECT_FALSE(std::filesystem::exists(f.home.path("Test.txt")));
    EXPECT_FALSE(form.Berechnunglaeuft);
    std::filesystem::current_path(folder);
}

TEST(AnalysisWindow, ACancelledAnalysisLeavesTheStatisticsTheirPeriod) {
    test::WindowFixture f(History());
    TForm1& form = f.main->form;
    const double drawInView = form.Datum1;
    auto* picker = f.window->findChild<QDateEdit*>("DateTimePicker1");
    auto* similarity = f.window->findChild<QPushButton*>("BitBtn19");
    auto* distribution = f.window->findChild<QAbstractButton*>("SpeedButton200");
    auto* note = f.window->findChild<QLabel*>("RandomnessNote");
    ASSERT_TRUE(picker && similarity && distribution && note);

    // The analysis is to start with the first draw the pickers know; then the player cancels.
    picker->setDate(QDate(1994, 11, 19));
    CancelInputBox();
    similarity->click();
    EXPECT_EQ(Panel(*f.window, 1), QString::fromUtf8(kAnalysisCancelled));
    EXPECT_EQ(form["DateTimePicker1"].date, drawInView);
    EXPECT_EQ(picker->date(), QDate(2025, 4, 12));  // the newest of the 300 draws
    distribution->click();
    EXPECT_NE(form.Chart1.BottomAxisTitle.find(": 300 "), std::string::npos)
        << form.Chart1.BottomAxisTitle;
    EXPECT_FALSE(note->text().startsWith("Keine Ziehungen")) << note->text().toStdString();

    // Turned back by hand, the period ends before it begins: the chart says so.
    picker->setDate(QDate(1994, 11, 19));
    distribution->click();
    EXPECT_NE(form.Chart1.BottomAxisTitle.find(": 0 "), std::string::npos);
    EXPECT_EQ(note->text(), QString::fromUtf8("Keine Ziehungen: „Statistik ab“ 07.10.2015 liegt "
                                              "nicht vor „Ziehung vom“ 19.11.1994."));
    if (const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        auto* pages = f.window->findChild<QTabWidget*>();
        pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet5"));
        QApplication::processEvents();
        f.window->grab().save(QDir(dir).filePath("empty-chart.png"));
    }
}

}  // namespace
}  // namespace zw
