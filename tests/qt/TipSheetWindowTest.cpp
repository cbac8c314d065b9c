#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

QColor base(QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

TEST(TipSheetWindow, LeavingAFieldSortsAndColoursTheRowAgainstTheDrawInView) {
    test::WindowFixture f({{"27.02.2016", {1, 2, 4, 5, 6, 8, 9}},
                           {"02.03.2016", {1, 2, 4, 5, 6, 8, 9}},
                           {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    auto* view = f.window->findChild<QLabel*>("Label35");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), "Sa 05.03.16     3  12  25  33  41  59 B:7");

    QApplication::setActiveWindow(f.window.get());
    const char* typed[] = {"41", "3", "12", "25", "33", "7"};
    for (int c = 0; c < 6; ++c) {
        auto* field = f.window->findChild<QLineEdit*>(QString("Edit%1").arg(c + 1));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, typed[c]);
    }
    // Leave the last field for a field of the next row.
    f.window->findChild<QLineEdit*>("Edit7")->setFocus();
    QApplication::processEvents();

    const char* sorted[] = {"3", "7", "12", "25", "33", "41"};
    for (int c = 0; c < 6; ++c) {
        auto* field = f.window->findChild<QLineEdit*>(QString("Edit%1").arg(c + 1));
        EXPECT_EQ(field->text(), sorted[c]) << c;
        EXPECT_EQ(base(field), c == 1 ? QColor(255, 255, 0) : QColor(0, 255, 0)) << c;
    }
    auto* hits = f.window->findChild<QLabel*>("Label22");
    auto* sum = f.window->findChild<QLabel*>("Label36");
    EXPECT_EQ(hits->text(), "5 + B");
    EXPECT_EQ(hits->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(sum->text(), "121");

    // A step back compares with the draw before: no hits, window colours, black text.
    QTest::mouseClick(f.window->findChild<QWidget*>("SpeedButton6"), Qt::LeftButton);
    EXPECT_EQ(view->text(), "Mi 02.03.16    1  2  4  5  6  8 B:9");
    EXPECT_EQ(hits->text(), "0");
    EXPECT_EQ(hits->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    auto* first = f.window->findChild<QLineEdit*>("Edit1");
    EXPECT_EQ(base(first), first->style()->standardPalette().color(QPalette::Base));
}

TEST(TipSheetWindow, ARowLabelClickLocksTheRowInRed) {
    test::WindowFixture f({{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    auto* label = f.window->findChild<QLabel*>("Label30");
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

}  // namespace
}  // namespace zw
