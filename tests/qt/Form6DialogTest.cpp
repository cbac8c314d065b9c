#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "draws/TippSchein.h"
#include "qt/Form6Dialog.h"
#include "qt/WindowFixture.h"

namespace zw {
namespace {

// Runs `act` on the dialog once the modal loop has opened it.
void whenDialogOpens(std::function<void(qt::Form6Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = dynamic_cast<qt::Form6Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

QCheckBox* box(qt::Form6Dialog& dialog, int n) {
    return dialog.findChild<QCheckBox*>(QString("CheckBox%1").arg(n));
}

// A real left click on the tick mark, press and release as a person makes them.
void clickTick(QCheckBox* tick) {
    QStyleOptionButton option;
    option.initFrom(tick);
    const QRect mark = tick->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tick);
    QTest::mouseClick(tick, Qt::LeftButton, {}, mark.center());
}

std::vector<std::string> row(MainForm& main, int r) {
    std::vector<std::string> texts;
    for (int field : kTippSchein[static_cast<std::size_t>(r - 1)].fields)
        texts.push_back(main.form.Edit(field).text);
    return texts;
}

TEST(Form6Dialog, EditsRowThreeByTickingAndOk) {
    test::WindowFixture f;
    const std::vector<std::string> before = {"3", "17", "22", "35", "41", "58"};
    for (std::size_t c = 0; c < 6; ++c)
        f.main->form.SetTipField(13 + static_cast<int>(c), before[c]);
    f.window->binder().refresh();

    bool opened = false;
    whenDialogOpens([&](qt::Form6Dialog& dialog) {
        opened = true;
        EXPECT_EQ(dialog.windowTitle(), "3. Tipp");
        EXPECT_TRUE(box(dialog, 17)->isChecked());
        EXPECT_FALSE(box(dialog, 2)->isChecked());
        EXPECT_EQ(dialog.findChild<QLabel*>("Weight17")->text(), "1");
        EXPECT_TRUE(dialog.findChild<QPushButton*>("BitBtn4")->isVisible());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("BitBtn3")->isVisible());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("BitBtn1")->isVisible());
        for (int n : {3, 17, 2, 9})
            clickTick(box(dialog, n));
        EXPECT_FALSE(box(dialog, 3)->isChecked());
        EXPECT_TRUE(box(dialog, 9)->isChecked());
        EXPECT_EQ(dialog.findChild<QLabel*>("StatusText")->text(),
                  "Die Zahl 9 geht mit der Gewichtung 1 in die Berechnung ein");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    f.window->findChild<QToolButton*>("Tipp3Edit")->click();

    EXPECT_TRUE(opened);
    const std::vector<std::string> expected = {"2", "9", "22", "35", "41", "58"};
    EXPECT_EQ(row(*f.main, 3), expected);
    EXPECT_EQ(f.window->findChild<QLineEdit*>("Edit13")->text(), "2");
    EXPECT_EQ(f.window->findChild<QLineEdit*>("Edit14")->text(), "9");
    EXPECT_EQ(f.main->Form6.Current().Mode(), Form6Mode::Calculation);
}

TEST(Form6Dialog, RightButtonReleaseLowersTheWeightAndAbortKeepsTheRow) {
    test::WindowFixture f;
    f.main->form.SetTipField(1, "5");
    whenDialogOpens([&](qt::Form6Dialog& dialog) {
        QCheckBox* five = box(dialog, 5);
        auto* weight = dialog.findChild<QLabel*>("Weight5");
        ASSERT_EQ(weight->text(), "1");
        clickTick(five);  // clear: the weight stays
        clickTick(five);  // 2
        ASSERT_EQ(weight->text(), "2");
        QTest::mouseClick(five, Qt::RightButton);
        EXPECT_EQ(weight->text(), "1");
        EXPECT_TRUE(five->isChecked());
        QTest::mouseClick(five, Qt::RightButton);
        EXPECT_EQ(weight->text(), "0");
        EXPECT_FALSE(five->isChecked());
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    });
    f.window->findChild<QToolButton*>("Tipp1Edit")->click();
    EXPECT_EQ(f.main->form.Edit(1).text, "5");
}

TEST(Form6Dialog, RandomAnimationRunsOnItsTimerAndFillsTheRow) {
    test::WindowFixture f;
    f.main->form.RandSeed = 4711;
    whenDialogOpens([&](qt::Form6Dialog& dialog) {
        auto* zufall = dialog.findChild<QPushButton*>("BitBtn4");
        zufall->click();
        EXPECT_TRUE(dialog.timer().isActive());
        EXPECT_EQ(dialog.timer().interval(), 25);
        QTest::qWait(80);
        EXPECT_EQ(zufall->text(), "1 Stopp");
        for (int click = 0; click < 6; ++click) {
            zufall->click();
            QTest::qWait(40);
        }
        EXPECT_FALSE(dialog.timer().isActive());
        EXPECT_EQ(zufall->text(), "Zufall");
        int ticked = 0;
        for (int n = 1; n <= 59; ++n)
            ticked += box(dialog, n)->isChecked() ? 1 : 0;
        EXPECT_EQ(ticked, 6);
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    f.window->findChild<QToolButton*>("Tipp2Edit")->click();
    std::vector<int> numbers;
    for (const std::string& text : row(*f.main, 2))
        numbers.push_back(std::stoi(text));
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
}

TEST(Form6Dialog, ClosingDuringTheAnimationStopsIt) {
    test::WindowFixture f;
    whenDialogOpens([&](qt::Form6Dialog& dialog) {
        dialog.findChild<QPushButton*>("BitBtn4")->click();
        dialog.reject();  // the window's close button or Escape
    });
    f.window->findChild<QToolButton*>("Tipp4Edit")->click();
    EXPECT_FALSE(f.main->Form6.Current().TimerEnabled());
    EXPECT_EQ(f.main->Form6.Current().Losgeht, 1);
}

}  // namespace
}  // namespace zw
