#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

QString Text(test::WindowFixture& f, const char* name) {
    auto* label = f.window->findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

bool Shown(test::WindowFixture& f, const char* name) {
    auto* label = f.window->findChild<QLabel*>(name);
    return label && label->isVisibleTo(f.window.get());
}

// The rows are counted on a thread of their own: their figures come a moment after the typing.
bool Becomes(test::WindowFixture& f, const char* name, const QString& text) {
    return QTest::qWaitFor([&] { return Text(f, name) == text; }, 5000);
}

void TypeRow(test::WindowFixture& f, int firstField, const std::vector<const char*>& typed) {
    for (std::size_t c = 0; c < typed.size(); ++c) {
        auto* field = f.window->findChild<QLineEdit*>(
            QString("Edit%1").arg(firstField + static_cast<int>(c)));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, typed[c]);
    }
    QApplication::processEvents();
}

TEST(OddsPanelWindow, ShowsWhyThereAreNoFiguresThenFollowsTheSheet) {
    test::WindowFixture f({{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    QApplication::setActiveWindow(f.window.get());
    auto* box = f.window->findChild<QGroupBox*>("OddsPanel");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Gewinnchancen");
    EXPECT_TRUE(Shown(f, "OddsEmpty"));
    EXPECT_FALSE(Shown(f, "OddsCell1_1"));

    TypeRow(f, 1, {"1", "2", "3", "4", "5", "6"});
    EXPECT_TRUE(Becomes(f, "OddsCell1_1", "1 : 45.057.474"));
    EXPECT_FALSE(Shown(f, "OddsEmpty"));
    EXPECT_TRUE(Shown(f, "OddsCell1_1"));
    EXPECT_EQ(Text(f, "OddsCell0_1"), "Ihre 1 Reihe");
    EXPECT_EQ(Text(f, "OddsCell1_0"), "6 Richtige");
    EXPECT_TRUE(Text(f, "OddsNotes").startsWith("Reihe 1: viele spielen diese Reihe"));
    EXPECT_TRUE(Shown(f, "OddsMeaning"));

    // A second row, disjoint from the first: twice the jackpot chance at once.
    TypeRow(f, 7, {"7", "13", "22", "38", "45", "58"});
    EXPECT_TRUE(Becomes(f, "OddsCell1_1", "1 : 22.528.737"));
    EXPECT_EQ(Text(f, "OddsCell0_1"), "Ihre 2 Reihen");
    EXPECT_EQ(Text(f, "OddsCell0_3"), "erwartete Gewinnreihen");
    EXPECT_EQ(Text(f, "OddsCell6_3"), "0,195");
}

void Type(test::WindowFixture& f, const char* edit, const char* text) {
    auto* field = f.window->findChild<QLineEdit*>(edit);
    ASSERT_NE(field, nullptr) << edit;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QApplication::processEvents();
}

TEST(OddsPanelWindow, TheJackpotEntryAddsItsShareOrSaysWhyNot) {
    test::WindowFixture f({{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    QApplication::setActiveWindow(f.window.get());
    TypeRow(f, 1, {"7", "13", "22", "38", "45", "58"});
    EXPECT_TRUE(Becomes(f, "OddsCell1_1", "1 : 45.057.474"));
    EXPECT_TRUE(Text(f, "OddsReturn").contains("ohne Jackpot"));
    EXPECT_FALSE(Shown(f, "OddsJackpotRefusal"));

    Type(f, "JackpotEdit", "zehn Mio");
    Type(f, "SoldRowsEdit", "30.000.000");
    EXPECT_TRUE(Shown(f, "OddsJackpotRefusal"));
    EXPECT_TRUE(Text(f, "OddsJackpotRefusal").startsWith("Jackpot: \"zehn Mio\" ist keine"));
    EXPECT_TRUE(Text(f, "OddsReturn").contains("ohne Jackpot"));

    Type(f, "JackpotEdit", "10.000.000");
    EXPECT_FALSE(Shown(f, "OddsJackpotRefusal"));
    EXPECT_TRUE(Text(f, "OddsReturn").contains("davon Jackpotanteil 0,16 GBP"))
        << Text(f, "OddsReturn").toStdString();
}

}  // namespace
}  // namespace zw
