#include "stats/NeighbourGroups.h"

#include "stats/StatsFixture.h"

namespace zw {
namespace {

using test::StatsTest;

std::vector<double> zerosWith(std::size_t count, std::vector<std::pair<int, double>> values) {
    std::vector<double> out(count, 0.0);
    for (const auto& [x, y] : values)
        out[static_cast<std::size_t>(x - 1)] = y;
    return out;
}

TEST_F(StatsTest, PairsAfterTheStartDate) {
    smallHistory();
    form.dfb = 1234;
    form.ActivePage = "TabSheet1";
    Button2Click(form);

    EXPECT_EQ(ys(), zerosWith(58, {{10, 2},
                                   {11, 2},
                                   {12, 1},
                                   {40, 1},
                                   {20, 1},
                                   {21, 1},
                                   {22, 1},
                                   {30, 1},
                                   {55, 1},
                                   {56, 1},
                                   {57, 1},
                                   {58, 1},
                                   {2, 1},
                                   {3, 1},
                                   {4, 1}}));
    EXPECT_EQ(xs().front(), 1);
    EXPECT_EQ(xs().back(), 58);
    EXPECT_EQ(form.Chart1.Series2.Point(0).colour, kClSeries);
    EXPECT_FALSE(form.Chart1.LeftAxis.Automatic);
    EXPECT_EQ(form.Chart1.LeftAxis.Minimum, 0);
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 2);
    EXPECT_EQ(caption(), "Ziehungen: 5     Paare gefunden : 17");
    EXPECT_EQ(form.ActivePage, "TabSheet5");
    EXPECT_EQ(form.dfb, 1234);  // the pairs keep the end date to themselves
    EXPECT_EQ(form.aktDatum, *ParseDate("01.01.2020"));
}

TEST_F(StatsTest, TriplesIncludingTheOneStartingAt57) {
    smallHistory();
    Button3Click(form);
    EXPECT_EQ(
        ys(),
        zerosWith(57,
                  {{10, 2}, {11, 1}, {20, 1}, {21, 1}, {55, 1}, {56, 1}, {57, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 2);
    EXPECT_EQ(caption(), "Ziehungen: 5     Dreier gefunden : 10");
    EXPECT_EQ(form.dfb, *ParseDate("11.01.2020"));
}

TEST_F(StatsTest, QuadruplesHaveFiftyNinePointsAndAnAutomaticAxis) {
    smallHistory();
    Button4Click(form);
    EXPECT_EQ(ys(), zerosWith(59, {{10, 1}, {20, 1}, {55, 1}, {56, 1}, {2, 1}}));
    EXPECT_TRUE(form.Chart1.LeftAxis.Automatic);
    EXPECT_EQ(form.Chart1.AxisMinimum(), 0);
    EXPECT_EQ(form.Chart1.AxisMaximum(), 1);
    EXPECT_EQ(caption(), "Ziehungen: 5     Vierer gefunden : 5");
}

TEST_F(StatsTest, GroupStatisticsLeaveTheLastDrawAndItsLastCheckBehind) {
    smallHistory();
    // The last draw: 2 3 4 5 33 44, bonus 58, Superzahl 7.
    const std::array<int, 9> last{0, 2, 3, 4, 5, 33, 44, 58, 7};

    Button2Click(form);  // last group tested: 58 59
    EXPECT_EQ(form.Zahl, last);
    EXPECT_EQ(form.Gewinn, 0);
    EXPECT_TRUE(form.Zusatz);
    EXPECT_EQ(form.Treffer[1], 2);

    Button4Click(form);  // 57 58 59 60
    EXPECT_EQ(form.Gewinn, 0);
    EXPECT_TRUE(form.Zusatz);
    EXPECT_EQ(form.Treffer[2], 2);
    EXPECT_EQ(form.Treffer[1], 0);
}

TEST_F(StatsTest, GroupsIgnoreTheBonus) {
    home.writeDraws({{"04.01.2020", {10, 20, 30, 40, 50, 58, 59}}});
    window("01.01.2020", "11.01.2020");
    Button2Click(form);
    EXPECT_EQ(caption(), "Ziehungen: 1     Paare gefunden : 0");
}

TEST_F(StatsTest, GroupsWithoutTakenDrawsShowZeros) {
    smallHistory(false, false);
    form.Zahl = {0, 9, 9, 9, 9, 9, 9, 9, 9};
    struct Case {
        void (*run)(TForm1&);
        std::size_t points;
        const char* caption;
    };
    for (const Case& c : {Case{Button2Click, 58, "Ziehungen: 0     Paare gefunden : 0"},
                          Case{Button3Click, 57, "Ziehungen: 0     Dreier gefunden : 0"},
                          Case{Button4Click, 59, "Ziehungen: 0     Vierer gefunden : 0"}}) {
        c.run(form);
        EXPECT_EQ(ys(), std::vector<double>(c.points, 0.0));
        EXPECT_EQ(caption(), c.caption);
    }
    EXPECT_EQ(form.Zahl[1], 9);  // nothing was compared
}

}  // namespace
}  // namespace zw
