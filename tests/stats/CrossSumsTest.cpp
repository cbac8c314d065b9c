#include "stats/CrossSums.h"

#include "stats/Distribution.h"
#include "stats/StatsFixture.h"

namespace zw {
namespace {

using test::StatsTest;

TEST_F(StatsTest, CrossSumsFromTheSmallestToTheLargestSeen) {
    smallHistory();
    form.ActivePage = "TabSheet1";
    SpeedButton9Click(form);

    // 91, 127, 143, 189 and the Friday's 286, with every sum between them.
    ASSERT_EQ(form.Chart1.Series2.Count(), 286u - 91u + 1u);
    EXPECT_EQ(xs().front(), 91);
    EXPECT_EQ(xs().back(), 286);
    EXPECT_EQ(y(127), 1);
    EXPECT_EQ(y(128), 0);
    EXPECT_EQ(y(286), 1);
    EXPECT_EQ(form.Chart1.Series2.Point(0).colour, kClSeries);
    EXPECT_TRUE(form.Chart1.LeftAxis.Automatic);
    EXPECT_EQ(form.Chart1.AxisMaximum(), 1);
    EXPECT_EQ(caption(), "Quersummenverteilung     Ziehungen: 5    Quersumme: 167");
    EXPECT_EQ(form.ActivePage, "TabSheet1");
    EXPECT_EQ(form.dfb, *ParseDate("11.01.2020"));
}

TEST_F(StatsTest, CrossSumsWithoutTakenDrawsAppendNoPoint) {
    smallHistory(false, false);
    SpeedButton9Click(form);
    EXPECT_EQ(form.Chart1.Series2.Count(), 0u);
    EXPECT_EQ(caption(), "Quersummenverteilung     Ziehungen: 0    Quersumme: 0");
}

TEST_F(StatsTest, AverageCrossSumsRoundHalvesToEven) {
    struct Case {
        int lastOfFirst, lastOfSecond;  // the two draws sum to 141 + these
        const char* average;
    };
    // 25+26+27+28+35 = 141: the draws sum to 180 and 181 (180.5), or 181 and 182 (181.5).
    for (const Case& c : {Case{39, 40, "180"}, Case{40, 41, "182"}}) {
        home.writeDraws({{"04.01.2020", {25, 26, 27, 28, 35, c.lastOfFirst, 1}},
                         {"08.01.2020", {25, 26, 27, 28, 35, c.lastOfSecond, 1}}});
        window("01.01.2020", "11.01.2020");
        SpeedButton9Click(form);
        EXPECT_EQ(caption(),
                  std::string("Quersummenverteilung     Ziehungen: 2    Quersumme: ") + c.average);
        SpeedButton2Click(form);
        EXPECT_EQ(caption(),
                  std::string("Zahlenverteilung     Ziehungen: 2    Quersumme: ") + c.average);
    }
}

TEST_F(StatsTest, DamagedRecordsAreSkippedWithoutReadingPastATable) {
    home.writeDraws({{"04.01.2020", {200, 255, 254, 253, 252, 251, 250}},
                     {"05.01.2020", {1, 2, 3, 4, 5, 6, 99}},
                     {"08.01.2020", {0, 2, 3, 4, 5, 6, 7}},
                     {"11.01.2020", {10, 11, 12, 13, 14, 15, 16}}});
    window("01.01.2020", "11.01.2020");
    SpeedButton9Click(form);
    EXPECT_EQ(caption(), "Quersummenverteilung     Ziehungen: 1    Quersumme: 75");
    SpeedButton2Click(form);
    EXPECT_EQ(caption(), "Zahlenverteilung     Ziehungen: 1    Quersumme: 75");
}

}  // namespace
}  // namespace zw
