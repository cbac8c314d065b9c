#include <gtest/gtest.h>

#include "evaluation/Positioning.h"
#include "form/DrawNavigation.h"
#include "form/DrawRound.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

TEST(DrawRound, OnlyANightOfTwoRoundsHasRoundsToShow) {
    // 0 Sat, 1 and 2 the two rounds of a Wednesday, 3 Sat.
    FormWithDraws f({{"20.02.2016", {1, 2, 3, 4, 5, 6, 7}},
                     {"24.02.2016", {11, 12, 13, 14, 15, 16, 17}},
                     {"24.02.2016", {21, 22, 23, 24, 25, 26, 27}},
                     {"27.02.2016", {31, 32, 33, 34, 35, 36, 37}}});
    f.form["DateTimePicker1"].date = FormWithDraws::date("27.02.2016");
    SpeedButton5Click(f.form);
    EXPECT_EQ(RoundOfDrawInView(f.form), 0);
    SpeedButton6Click(f.form);
    EXPECT_EQ(f.form.Position, 2);
    EXPECT_EQ(RoundOfDrawInView(f.form), 2);
    SpeedButton6Click(f.form);
    EXPECT_EQ(RoundOfDrawInView(f.form), 1);
    SpeedButton7Click(f.form);
    SpeedButton7Click(f.form);
    EXPECT_EQ(RoundOfDrawInView(f.form), 0);

    // Labels of another draw than the record at Position (the search shows labels only).
    f.form.Position = 1;
    EXPECT_EQ(RoundOfDrawInView(f.form), 0);
}

TEST(DrawRound, NoDrawOrNoFileHasNoRound) {
    FormWithDraws f;
    EXPECT_EQ(RoundOfDrawInView(f.form), 0);
    f.form.Home = "/nonexistent/";
    EXPECT_EQ(RoundOfDrawInView(f.form), 0);
}

}  // namespace
}  // namespace zw
