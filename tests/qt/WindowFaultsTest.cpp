// Faults a new player met in the window, each shown on the window itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "draws/Dates.h"
#include "form/DrawNavigation.h"
#include "form/StatusTexts.h"
#include "qt/WindowFixture.h"
#include "qt/chart/ChartView.h"
#include "support/SyntheticDraws.h"

namespace zw {
namespace {

std::vector<TZiehung> History() {
    return test::SyntheticDraws(60, DateFromCivil(2025, 6, 4), 31);
}

void ShowPage(test::WindowFixture& f, const char* page) {
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentWidget(f.window->findChild<QWidget*>(page));
    QApplication::processEvents();
}

struct ChartPixels {
    int bars = 0;        // in the green of the series or the red of single bars
    int textAtFoot = 0;  // dark pixels in the lowest eighth: axis labels and the caption
    int textAtTop = 0;   // dark pixels in the top strip right of the value labels: none belong
};

ChartPixels Look(QWidget* chart) {
    const QImage image = chart->grab().toImage();
    ChartPixels seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            seen.bars += c == QColor(0, 128, 0) || c == QColor(255, 0, 0);
            seen.textAtFoot += y > image.height() * 7 / 8 && c.value() < 100;
            seen.textAtTop += y < 16 && x > 60 && c.value() < 100;
        }
    return seen;
}

// Bars drawn, the axis labels and caption at the foot, nothing above the chart.
void ExpectAWholeChart(test::WindowFixture& f) {
    const ChartPixels seen = Look(f.window->findChild<qt::ChartView*>("Chart1"));
    EXPECT_GT(seen.bars, 2000);
    EXPECT_GT(seen.textAtFoot, 200);
    EXPECT_EQ(seen.textAtTop, 0);
}

// Statistics computed while another page is shown must look on "Diagramm" as if computed there.
TEST(DiagramPage, ShowsTheChartTheModelHoldsAfterACalculation) {
    test::WindowFixture f(History());
    f.window->resize(1180, 860);
    ShowPage(f, "TabSheet1");
    f.window->findChild<QPushButton*>("BitBtn4")->click();
    ASSERT_EQ(f.main->form.Chart1.Series2.Count(), 59u);
    ShowPage(f, "TabSheet5");
    ExpectAWholeChart(f);
}

TEST(DiagramPage, ADiagramStartedFromAnotherPageIsDrawnWhenShown) {
    test::WindowFixture f(History());
    f.window->resize(1180, 860);
    // The overdue numbers show on "Diagramm"; then, from "Berechnung", the distribution is
    // computed without a change of page.
    f.window->findChild<QToolButton*>("SpeedButton22")->click();
    ShowPage(f, "TabSheet6");
    f.window->findChild<QToolButton*>("SpeedButton26")->click();
    ASSERT_EQ(f.main->form.ActivePage, "TabSheet6");
    ShowPage(f, "TabSheet5");
    ExpectAWholeChart(f);
}

TEST(DiagramPage, AChartEmptiedWhileHiddenShowsItsCaptionUnderTheAxes) {
    test::WindowFixture f(History());
    f.window->resize(1180, 860);
    f.window->findChild<QToolButton*>("SpeedButton22")->click();
    ShowPage(f, "TabSheet1");
    f.main->form.Chart1.Series2.Clear();  // as the history tests leave it
    f.window->binder().refresh();
    ShowPage(f, "TabSheet5");
    auto* view = f.window->findChild<qt::ChartView*>("Chart1");
    const ChartPixels seen = Look(view);
    EXPECT_EQ(seen.bars, 0);
    EXPECT_GT(seen.textAtFoot, 200);
    EXPECT_EQ(seen.textAtTop, 0);
}

TEST(MainWindow, ComesUpInTheSizeOfTheLastCloseInTheNormalState) {
    test::WindowFixture f(std::vector<test::MadeUpDraw>{},
                          "\"height\"=dword:000002bc\n\"width\"=dword:000003e8\n");
    QApplication::processEvents();
    // On a screen too small for it the size is fitted (the test screen may be 800 x 600).
    const QSize room = f.window->screen()->availableGeometry().size();
    if (room.width() >= 1000 && room.height() >= 700) {
        EXPECT_EQ(f.window->size(), QSize(1000, 700));
    } else {
        EXPECT_LE(f.window->width(), 1000);
        EXPECT_LE(f.window->height(), 700);
    }
}

// The shipped language files, as the program finds them beside itself.
void CopyLanguageFiles(test::TestHome& home) {
    const QDir shipped(QCoreApplication::applicationDirPath() + "/land");
    QDir().mkpath(QString::fromStdString(home.path("land")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QString::fromStdString(home.path("land/")) + name);
}

// No visible character of the caption lies under one of the fields.
void ExpectFieldsOnlyOverBlanks(QLabel* caption, std::vector<QWidget*> fields) {
    const QString text = caption->text();
    const QFontMetrics metrics = caption->fontMetrics();
    for (QWidget* field : fields) {
        const QRect box = field->geometry();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == ' ')
                continue;
            const int left = caption->x() + metrics.horizontalAdvance(text.left(i));
            const int right = caption->x() + metrics.horizontalAdvance(text.left(i + 1));
            EXPECT_FALSE(left < box.right() && right > box.left())
                << field->objectName().toStdString() << " covers '" << text.mid(i, 1).toStdString()
                << "' of " << text.toStdString();
        }
    }
}

TEST(LanguageSwitch, APageHiddenAtTheSwitchIsLaidOutForItsNewTexts) {
    test::WindowFixture f;
    CopyLanguageFiles(f.home);
    f.window->resize(1180, 860);
    ShowPage(f, "TabSheet6");
    auto* inner = f.window->findChild<QTabWidget*>("PageControl2");
    inner->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet7"));
    ShowPage(f, "TabSheet1");
    f.window->findChild<QAction*>("Russisch1")->trigger();
    ShowPage(f, "TabSheet6");
    auto* caption = f.window->findChild<QLabel*>("Label42");
    ASSERT_TRUE(caption->text().startsWith("Сумма")) << caption->text().toStdString();
    ExpectFieldsOnlyOverBlanks(caption, {f.window->findChild<QWidget*>("UpDown1"),
                                         f.window->findChild<QWidget*>("UpDown2")});
}

TEST(DatePicker, AWholeDateCanBeTypedAndAnImpossibleOneIsRefusedVisibly) {
    test::WindowFixture f(History());
    ShowPage(f, "TabSheet2");
    auto* picker = f.window->findChild<QDateEdit*>("DateTimePicker1");
    ASSERT_NE(picker, nullptr);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, "01.01.2026");
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(f.main->form["DateTimePicker1"].date, DateFromCivil(2026, 1, 1));
    EXPECT_EQ(picker->date(), QDate(2026, 1, 1));

    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, "31.02.2026");
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(f.main->form["DateTimePicker1"].date, DateFromCivil(2026, 1, 1));
    EXPECT_TRUE(
        QString::fromStdString(f.main->form.StatusBar1[1]).startsWith("Kein gültiges Datum"))
        << f.main->form.StatusBar1[1];
}

TEST(DatePicker, AButtonReadsTheDateTypedWithoutEnterOrSaysItIsNone) {
    test::WindowFixture f(History());
    ShowPage(f, "TabSheet2");
    auto* picker = f.window->findChild<QDateEdit*>("DateTimePicker1");
    auto* show = f.window->findChild<QToolButton*>("SpeedButton5");
    const QDate typed = QDate(2025, 7, 5);
    ASSERT_NE(picker->date(), typed);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, typed.toString("dd.MM.yyyy"));
    show->click();  // a tool button takes no focus: no Enter, no Tab
    EXPECT_EQ(f.main->form["DateTimePicker1"].date, DateFromCivil(2025, 7, 5));
    EXPECT_GE(f.main->form.Datum1, DateFromCivil(2025, 7, 5));
    EXPECT_LT(f.main->form.Datum1, DateFromCivil(2025, 7, 12));

    const double shown = f.main->form.Datum1;
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, "31.02.2026");
    show->click();
    EXPECT_EQ(f.main->form.Datum1, shown);  // nothing shown for a date that is none
    EXPECT_TRUE(
        QString::fromStdString(f.main->form.StatusBar1[1]).startsWith("Kein gültiges Datum"))
        << f.main->form.StatusBar1[1];
    EXPECT_EQ(picker->date(), typed);
    EXPECT_EQ(picker->text(), typed.toString("dd.MM.yyyy"));
}

TEST(StatusBar, ALongTextIsCutAndNeverWidensTheWindow) {
    test::WindowFixture f;
    f.window->resize(1000, 700);
    QApplication::processEvents();
    const int before = f.window->width();
    const std::string server(1500, 'x');
    f.main->form.StatusBar1 = {"Failed : http://" + server + ".example/", "Fehler bei " + server};
    // Any event shows the model again: a click on a row's lock.
    QTest::mouseClick(f.window->findChild<QLabel*>("Label28"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.window->width(), before);
    EXPECT_LE(f.window->minimumSizeHint().width(), 1000);
    auto* first = f.window->findChild<QLabel*>("StatusPanel0");
    EXPECT_LE(first->width(), before / 2);
    EXPECT_EQ(first->toolTip().toStdString(), f.main->form.StatusBar1[0]);  // the whole text
    const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        f.window->grab().save(QDir(dir).filePath("status-elided.png"));
}

TEST(WindowSize, AStoredSizeLargerThanTheScreenIsFittedToIt) {
    // 5000 x 4000 from a larger screen.
    test::WindowFixture f(std::vector<test::MadeUpDraw>{},
                          "\"height\"=dword:00000fa0\n\"width\"=dword:00001388\n");
    const QSize room = f.window->screen()->availableGeometry().size().expandedTo(
        f.window->minimumSizeHint());  // a window is never smaller than its layout
    EXPECT_LE(f.window->width(), room.width());
    EXPECT_LE(f.window->height(), room.height());
}

TEST(ShellOpen, TheSecondPanelSaysWhenNothingCanOpenTheManual) {
    test::WindowFixture f;
    f.home.writeFile("Ziehwerk.pdf", "%PDF-1.4\n");
    // The offscreen desktop has no program to open anything with.
    f.window->findChild<QAction*>("Dokumentationanzeigen1")->trigger();
    auto* panel = f.window->findChild<QLabel*>("StatusPanel1");
    EXPECT_EQ(panel->text().toStdString(),
              FillIn(qt::kOpenNoProgram, {f.home.path("Ziehwerk.pdf")}));
}

TEST(StatusBar, TwoFramedPanelsTheSecondTheWider) {
    test::WindowFixture f;
    f.window->resize(1180, 860);
    QApplication::processEvents();
    auto* first = f.window->findChild<QLabel*>("StatusPanel0");
    auto* second = f.window->findChild<QLabel*>("StatusPanel1");
    for (QLabel* panel : {first, second}) {
        EXPECT_NE(panel->frameShape(), QFrame::NoFrame);
        EXPECT_GT(panel->frameWidth(), 0);
    }
    EXPECT_GT(first->width(), 250);
    EXPECT_GT(second->width(), first->width() * 3 / 2);
    EXPECT_LE(first->geometry().right(), second->geometry().left());
}

TEST(DiagramToolbar, TheMarkFollowsTheChartInView) {
    test::WindowFixture f(History());
    ShowPage(f, "TabSheet5");
    auto* distribution = f.window->findChild<QToolButton*>("SpeedButton200");
    auto* overdue = f.window->findChild<QToolButton*>("SpeedButton9");
    auto* pairs = f.window->findChild<QToolButton*>("SpeedButton1");
    EXPECT_TRUE(distribution->isChecked());  // start-up shows the distribution
    overdue->click();
    EXPECT_FALSE(distribution->isChecked());
    EXPECT_TRUE(overdue->isChecked());
    f.window->findChild<QPushButton*>("Button2")->click();  // the pairs from "Datenbank"
    EXPECT_TRUE(pairs->isChecked());
    EXPECT_FALSE(overdue->isChecked());
    f.window->findChild<QPushButton*>("Button9")->click();  // the primes: not on the toolbar
    for (QToolButton* button :
         f.window->findChild<QWidget*>("Panel5")->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
}

TEST(DrawRound, ALabelBesideTheDrawSaysWhichRoundOfTheNight) {
    test::WindowFixture f({{"20.02.2016", {1, 2, 3, 4, 5, 6, 7}},
                           {"24.02.2016", {11, 12, 13, 14, 15, 16, 17}},
                           {"24.02.2016", {21, 22, 23, 24, 25, 26, 27}},
                           {"27.02.2016", {31, 32, 33, 34, 35, 36, 37}}});
    auto* tip = f.window->findChild<QLabel*>("DrawRoundTip");
    auto* database = f.window->findChild<QLabel*>("DrawRoundDatabase");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(tip->text(), "");
    auto* back = f.window->findChild<QToolButton*>("SpeedButton6");
    back->click();
    EXPECT_EQ(tip->text(), "2. Ziehung");
    EXPECT_EQ(database->text(), "2. Ziehung");
    back->click();
    EXPECT_EQ(tip->text(), "1. Ziehung");
    back->click();
    EXPECT_EQ(tip->text(), "1. Ziehung");  // index 1 is as far back as a step goes
    EXPECT_EQ(QString::fromStdString(f.main->form.StatusBar1[1]), QString(kNoOlderDraw));
}

TEST(CalculationProgress, ABarInTheStatusBarWhileARunGoesOn) {
    test::WindowFixture f(History());
    TForm1& form = f.main->form;
    // Six primes hold at most one even number: the run uses its whole budget.
    form.CheckBox(22).checked = true;
    form.SetPosition(10, 6);
    form.CheckBox(25).checked = true;
    form.SetPosition(15, 2);
    form.SetPosition(7, 30000);
    auto* bar = f.window->findChild<QProgressBar*>("RunProgress");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    auto* button = f.window->findChild<QPushButton*>("BitBtn4");
    bool visible = false;
    int maximum = 0, value = 0;
    QString text;
    QTimer::singleShot(400, [&] {
        QTest::qWait(120);
        visible = bar->isVisible();
        maximum = bar->maximum();
        value = bar->value();
        text = bar->text();
        button->click();
    });
    button->click();
    EXPECT_TRUE(visible);
    EXPECT_EQ(maximum, 30000000);
    EXPECT_GT(value, 0);
    EXPECT_TRUE(text.startsWith("1. Tipp: ")) << text.toStdString();
    EXPECT_FALSE(bar->isVisible());
}

TEST(Closing, SettingsThatCannotBeWrittenAskBeforeTheWindowCloses) {
    test::WindowFixture f;
    // A folder where the settings file should be cannot be replaced by a file.
    f.main->settingsPath = f.home.path("settings-folder");
    std::filesystem::create_directory(f.main->settingsPath);
    bool asked = false;
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text().startsWith("Die Einstellungen konnten nicht gespeichert werden");
        box->button(QMessageBox::No)->click();
    });
    f.window->close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(f.window->isVisible());
}

}  // namespace
}  // namespace zw
