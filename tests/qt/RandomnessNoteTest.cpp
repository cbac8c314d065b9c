#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

// "Zufallstest" on the page "Diagramm": the verdict shows under the chart, and goes with the test.
TEST(RandomnessNoteWindow, ClickingShowsTheVerdictUnderTheChart) {
    test::WindowFixture f({{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    auto* button = f.window->findChild<QToolButton*>("SpeedButton1000");
    auto* note = f.window->findChild<QLabel*>("RandomnessNote");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(button->text(), "Zufallstest");
    // Without the test the note says no more than that the period reaches into the older game.
    const auto noVerdict = [note] {
        return note->isHidden() || note->text().startsWith("Der Zeitraum reicht in das frühere");
    };
    EXPECT_TRUE(noVerdict()) << note->text().toStdString();

    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(note->text().startsWith("Zu wenige Ziehungen für einen Test: "))
        << note->text().toStdString();
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(button->isChecked());

    f.window->findChild<QToolButton*>("SpeedButton200")->click();
    QApplication::processEvents();
    EXPECT_TRUE(noVerdict()) << note->text().toStdString();
}

}  // namespace
}  // namespace zw
