#include "stats/Distribution.h"

#include "draws/TippSchein.h"
#include "form/ChartAxis.h"
#include "stats/CountsPerDraw.h"
#include "stats/CrossSums.h"
#include "stats/NeighbourGroups.h"
#include "stats/Overdue.h"
#include "stats/Primes.h"
#include "stats/StatsFixture.h"
#include "stats/Superzahl.h"
#include "stats/TipDistribution.h"

namespace zw {
namespace {

using test::StatsTest;

TEST_F(StatsTest, DistributionCountsMainNumbersAndBonusFromTheStartDateOn) {
    smallHistory();
    form.ActivePage = "TabSheet1";
    SpeedButton2Click(form);

    ASSERT_EQ(form.Chart1.Series2.Count(), 59u);
    EXPECT_EQ(xs().front(), 1);
    EXPECT_EQ(xs().back(), 59);
    // 1: main number on the start date and in the Friday draw, bonus on Sunday.
    EXPECT_EQ(y(1), 3);
    EXPECT_EQ(y(6), 1);   // only on the start date
    EXPECT_EQ(y(58), 2);  // main number on Friday, bonus on the end date
    EXPECT_EQ(y(32), 0);  // only after the end date
    EXPECT_FALSE(form.Chart1.LeftAxis.Automatic);
    EXPECT_EQ(form.Chart1.LeftAxis.Minimum, 0);
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 3);
    EXPECT_EQ(caption(), "Zahlenverteilung     Ziehungen: 6    Quersumme: 143");
    EXPECT_EQ(form.aktDatum, *ParseDate("01.01.2020"));
    EXPECT_EQ(form.dfb, *ParseDate("11.01.2020"));
    EXPECT_EQ(form.ActivePage, "TabSheet1");
    EXPECT_TRUE(form.Chart1.Series2.Active);
    EXPECT_FALSE(form.Chart1.Series1.Active);
    EXPECT_EQ(platform.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(StatsTest, EveryChartWithoutADrawSaysWhy) {
    struct Case {
        const char *start, *end;
        bool saturday, wednesday;
        const char* note;
    };
    const Case cases[] = {
        {"11.01.2020", "01.01.2020", true, true,
         "Keine Ziehungen: „Statistik ab“ 11.01.2020 liegt nicht vor „Ziehung vom“ 01.01.2020."},
        {"01.01.2020", "11.01.2020", false, false,
         "Keine Ziehungen: weder „Samstag Ziehungen“ noch „Mittwoch Ziehungen“ ist angekreuzt."},
        {"01.06.2021", "30.06.2021", true, true,
         "Keine Ziehungen vom 01.06.2021 bis 30.06.2021 in der Datenbank."},
        {"01.01.2020", "11.01.2020", true, true, ""},  // draws to count: no note
    };
    const std::pair<const char*, void (*)(TForm1&)> charts[] = {
        {"distribution", SpeedButton2Click},
        {"cross sums", SpeedButton9Click},
        {"pairs", Button2Click},
        {"overdue", Button5Click},
        {"bonus overdue", Button8Click},
        {"primes", Button9Click},
    };
    home.writeDraws(test::SmallHistory());
    for (const Case& c : cases)
        for (const auto& [name, chart] : charts) {
            window(c.start, c.end, c.saturday, c.wednesday);
            chart(form);
            EXPECT_EQ(form.Chart1.Note, c.note) << name << " " << c.start;
        }
}

TEST_F(StatsTest, DistributionFollowsTheWeekdayOptions) {
    struct Case {
        bool saturday, wednesday;
        const char* caption;
        double countOf1;
    };
    const Case cases[] = {
        {true, false, "Zahlenverteilung     Ziehungen: 3    Quersumme: 136", 1},  // Sat, Sun
        {false, true, "Zahlenverteilung     Ziehungen: 2    Quersumme: 82", 1},   // Wed
        {true, true, "Zahlenverteilung     Ziehungen: 6    Quersumme: 143", 3},   // also Fri
        {false, false, "Zahlenverteilung     Ziehungen: 0    Quersumme: 0", 0},
    };
    home.writeDraws(test::SmallHistory());
    for (const Case& c : cases) {
        window("01.01.2020", "11.01.2020", c.saturday, c.wednesday);
        SpeedButton2Click(form);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(y(1), c.countOf1) << c.caption;
        EXPECT_EQ(form.Chart1.Series2.Count(), 59u);
    }
    EXPECT_EQ(ys(), std::vector<double>(59, 0.0));
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 0);
}

TEST_F(StatsTest, NumberDiagramsColourPrimesRed) {
    smallHistory();
    for (auto run : {SpeedButton2Click, Button5Click, Button6Click}) {
        run(form);
        const auto& points = form.Chart1.Series2.Points();
        ASSERT_EQ(points.size(), 59u);
        for (int n : {53, 59, 2, 3})
            EXPECT_EQ(points[n - 1].colour, kClRed) << n;
        for (int n : {1, 49, 57, 4})
            EXPECT_EQ(points[n - 1].colour, kClGreen) << n;
        int red = 0;
        for (const ChartPoint& p : points)
            red += p.colour == kClRed;
        EXPECT_EQ(red, 17);
    }
}

TEST(ChartAxis, TheAxisIsDrawnFromAStepBelowItsSmallestValue) {
    struct Case {
        double minimum, maximum, axis;
    };
    for (const Case c : {Case{180, 240, 174}, Case{1, 6, 0}, Case{0, 3, 0}, Case{5, 5, 4},
                         Case{-2, 3, -2}, Case{1000, 1001, 999}}) {
        TChart chart;
        chart.LeftAxis = {false, c.minimum, c.maximum};
        EXPECT_EQ(DrawnAxisMinimum(chart), c.axis) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(chart.AxisMinimum(), c.minimum);  // the calculation's thresholds stay
        EXPECT_EQ(chart.AxisMaximum(), c.maximum);
    }
}

TEST(Primzahlen, CountsTheSixValuesInThePrimeSet) {
    EXPECT_EQ(primzahlen(1, 4, 6, 8, 53, 59), 2);
    EXPECT_EQ(primzahlen(2, 3, 5, 7, 11, 13), 6);
    EXPECT_EQ(primzahlen(1, 9, 15, 21, 25, 49), 0);
    EXPECT_EQ(primzahlen(0, -7, 61, 67, 1000, 57), 0);  // nothing outside 1..59 is in the set
}

TEST_F(StatsTest, OverdueCountsDrawsSinceEachNumberLastCame) {
    smallHistory();
    form.ActivePage = "TabSheet1";
    Button5Click(form);

    ASSERT_EQ(form.Chart1.Series2.Count(), 59u);
    EXPECT_EQ(y(2), 1);   // in the last draw
    EXPECT_EQ(y(58), 1);  // bonus of the last draw
    EXPECT_EQ(y(55), 2);
    EXPECT_EQ(y(10), 3);
    EXPECT_EQ(y(53), 4);
    EXPECT_EQ(y(13), 5);
    EXPECT_EQ(y(6), 6);  // only on the start date, which this statistic leaves out: never
    EXPECT_EQ(form.Chart1.LeftAxis.Minimum, 1);
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 6);
    EXPECT_FALSE(form.Chart1.LeftAxis.Automatic);
    // The axis is drawn from below the smallest value: the bars of 2 and 58 have a height too.
    EXPECT_EQ(form.Chart1.AxisMinimum(), 1);
    EXPECT_EQ(DrawnAxisMinimum(form.Chart1), 0);
    EXPECT_EQ(caption(),
              "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?");
    EXPECT_EQ(form.ActivePage, "TabSheet5");
    EXPECT_EQ(form.dfb, *ParseDate("11.01.2020"));
}

TEST_F(StatsTest, OverdueWithoutTakenDrawsShowsOneEverywhere) {
    smallHistory(false, false);
    Button5Click(form);
    EXPECT_EQ(ys(), std::vector<double>(59, 1.0));
}

class TipDistributionTest : public StatsTest {
protected:
    // Rows from..to filled with 1..6, 7..12, ... (row r holds 6r-5 .. 6r, wrapped into 1..59).
    void fillRows(int from, int to) {
        for (int row = from; row <= to; ++row)
            for (int col = 0; col < 6; ++col)
                form.SetTipField(kTippSchein[static_cast<std::size_t>(row - 1)].fields[col],
                                 std::to_string((6 * (row - 1) + col) % 59 + 1));
    }
    double total() const {
        double sum = 0;
        for (double v : ys())
            sum += v;
        return sum;
    }
};

TEST_F(TipDistributionTest, CountsTheSheetUpToTheFirstEmptyField) {
    fillRows(1, 6);
    Button6Click(form);
    EXPECT_EQ(total(), 36);
    EXPECT_EQ(y(36), 1);
    EXPECT_EQ(y(37), 0);
    EXPECT_EQ(caption(), "Zahlenverteilung des Tippes");
    EXPECT_EQ(form.ActivePage, "TabSheet5");
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 1);

    fillRows(7, 12);  // 72 fields: numbers 1..13 come twice
    Button6Click(form);
    EXPECT_EQ(total(), 72);
    EXPECT_EQ(y(13), 2);

    form.SetTipField(kTippSchein[2].fields[1], "");  // row 3, second place
    Button6Click(form);
    EXPECT_EQ(total(), 13);

    form.SetTipField(kTippSchein[0].fields[0], "");
    Button6Click(form);
    EXPECT_EQ(ys(), std::vector<double>(59, 0.0));
}

TEST_F(StatsTest, MissingDatabaseEndsWithTheMessageAndKeepsTheLastDiagram) {
    smallHistory();
    SpeedButton2Click(form);
    std::filesystem::remove(home.database());
    form.aktDatum = 0;

    EXPECT_FALSE(main.Run([&] { SpeedButton2Click(form); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("ZahlenUK.dat"), std::string::npos);
    EXPECT_EQ(caption(), "Zahlenverteilung     Ziehungen: 6    Quersumme: 143");
    EXPECT_EQ(y(1), 3);
    EXPECT_EQ(form.aktDatum, 0);
    EXPECT_EQ(platform.busyCursor.back(), false);
}

}  // namespace
}  // namespace zw
