#include <gtest/gtest.h>

#include "generator/Form6Fixture.h"

namespace zw {
namespace {

using test::Form6Fixture;

TEST(Form6, FreshDialogHasEveryBoxTickedWithoutWeightInCalculationMode) {
    Form6Fixture f;
    for (int n = 1; n <= 59; ++n) {
        EXPECT_TRUE(f.dialog.Ticked(n));
        EXPECT_EQ(f.dialog.Weight(n), "");
        EXPECT_EQ(f.dialog.CheckBox(n).caption, std::to_string(n));
        EXPECT_EQ(f.dialog.CheckBox(n).colour, kClBtnFace);
    }
    EXPECT_EQ(f.dialog.Caption, "Welche Zahlen für die Berechnung");
    EXPECT_EQ(f.dialog.Mode(), Form6Mode::Calculation);
    EXPECT_FALSE(f.dialog.controls["BitBtn4"].visible);
    EXPECT_TRUE(f.dialog.controls["BitBtn3"].visible);
    EXPECT_FALSE(f.dialog.TimerEnabled());
    EXPECT_EQ(f.dialog.Losgeht, 0);
    EXPECT_EQ(f.dialog.MaxTipp, 0);
    EXPECT_FALSE(f.dialog.Minus);
}

TEST(Form6, ClearingAFreshBoxGivesWeightZeroAndTheNextTickWeightOne) {
    Form6Fixture f;
    f.dialog.SetTicked(7, false);
    EXPECT_EQ(f.dialog.Weight(7), "0");
    EXPECT_FALSE(f.dialog.Ticked(7));
    f.dialog.SetTicked(7, true);
    EXPECT_TRUE(f.dialog.Ticked(7));
    EXPECT_EQ(f.dialog.Weight(7), "1");
    EXPECT_EQ(f.dialog.StatusBar1, "Die Zahl 7 geht mit der Gewichtung 1 in die Berechnung ein");
}

TEST(Form6, ABoxWithoutWeightCannotBeTickedAtTheFirstAttempt) {
    Form6Fixture f;
    f.dialog.SetTicked(12, false);
    f.dialog.SetWeight(12, "");
    f.dialog.SetTicked(12, true);
    EXPECT_FALSE(f.dialog.Ticked(12));
    EXPECT_EQ(f.dialog.Weight(12), "0");
    f.dialog.SetTicked(12, true);
    EXPECT_TRUE(f.dialog.Ticked(12));
    EXPECT_EQ(f.dialog.Weight(12), "1");
}

TEST(Form6, RightButtonReleasesLowerTheWeightUntilTheBoxClears) {
    Form6Fixture f;
    f.dialog.SetTicked(20, false);
    f.dialog.SetWeight(20, "4");
    f.dialog.SetTicked(20, true);
    EXPECT_EQ(f.dialog.Weight(20), "5");
    f.dialog.CheckBox17MouseDown(20, MouseButton::Left);
    const std::pair<const char*, bool> afterEachRightRelease[] = {
        {"4", true}, {"3", true}, {"2", true}, {"1", true}, {"0", false}};
    for (const auto& [weight, ticked] : afterEachRightRelease) {
        f.dialog.CheckBox17MouseDown(20, MouseButton::Right);
        EXPECT_TRUE(f.dialog.Minus);
        EXPECT_EQ(f.dialog.Weight(20), weight);
        EXPECT_EQ(f.dialog.Ticked(20), ticked) << weight;
    }
    // A right release over a clear box changes nothing.
    f.dialog.CheckBox17MouseDown(20, MouseButton::Right);
    EXPECT_EQ(f.dialog.Weight(20), "0");
    EXPECT_FALSE(f.dialog.Ticked(20));
}

TEST(Form6, TheFirstLeftClickAfterARightReleaseStillLowers) {
    Form6Fixture f;
    f.dialog.SetTicked(3, false);
    f.dialog.SetWeight(3, "2");
    f.dialog.CheckBox17MouseDown(3, MouseButton::Right);  // clear box: weight stays
    EXPECT_EQ(f.dialog.Weight(3), "2");
    // The tick change of the left click comes before its release.
    f.dialog.SetTicked(3, true);
    EXPECT_EQ(f.dialog.Weight(3), "1");
    f.dialog.CheckBox17MouseDown(3, MouseButton::Left);
    EXPECT_FALSE(f.dialog.Minus);
    f.dialog.SetTicked(3, false);
    f.dialog.SetTicked(3, true);
    EXPECT_EQ(f.dialog.Weight(3), "2");
}

TEST(Form6, WeightsThatAreNotIntegersOrNegativeBecomeZero) {
    Form6Fixture f;
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "0"}, {"-3", "0"}, {"2147483647", "0"}, {"", "0"}};
    for (const auto& [stored, after] : cases) {
        f.dialog.SetWeight(30, stored);
        f.dialog.CheckBox1Click(30);  // the box is ticked: the rule raises what it can
        EXPECT_EQ(f.dialog.Weight(30), after) << stored;
        EXPECT_FALSE(f.dialog.Ticked(30)) << stored;
        f.dialog.SetTicked(30, true);
        ASSERT_EQ(f.dialog.Weight(30), "1");
    }
}

TEST(Form6, MouseMoveShowsTheWeightWithoutChangingIt) {
    Form6Fixture f;
    f.dialog.SetWeight(44, "6");
    f.dialog.CheckBox1MouseMove(44);
    EXPECT_EQ(f.dialog.StatusBar1, "Die Zahl 44 geht mit der Gewichtung 6 in die Berechnung ein");
    EXPECT_EQ(f.dialog.Weight(44), "6");
}

TEST(Form6, ButtonsCloseWithTheirResults) {
    EXPECT_EQ(TForm6::ResultOf("BitBtn1"), ModalResult::Ok);
    EXPECT_EQ(TForm6::ResultOf("BitBtn2"), ModalResult::Abort);
    EXPECT_EQ(TForm6::ResultOf("BitBtn3"), ModalResult::Retry);
    EXPECT_EQ(TForm6::ResultOf("BitBtn4"), ModalResult::None);
}

}  // namespace
}  // namespace zw
