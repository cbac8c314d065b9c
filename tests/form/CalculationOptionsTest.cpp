/*
 * Checks that CalculationOptions maps each calculation switch and value to one named control of
 * TForm1 and reads that control each time a getter is called. The Form fixture builds a fake
 * platform, a form from Form1Declaration over it, and the options over the form. Each test changes
 * controls through the form and reads them back through the options. Grouped options are indexed
 * by group size or by how many draws back, and an index outside the tested range throws
 * std::out_of_range.
 */
#include <gtest/gtest.h>

#include "form/CalculationOptions.h"
#include "form/Form1Declaration.h"
#include "support/FakePlatform.h"

namespace zw {
namespace {

// Members are built in declaration order, so platform exists before form is built on it and form
// before the options built from it; reordering them would pass an unbuilt object to a constructor.
struct Form {
    test::FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
    CalculationOptions options{form};
};

// Each option reads the control that holds it, at the moment it is asked.
TEST(CalculationOptions, EachSwitchReadsItsCheckBoxLive) {
    using Read = bool (CalculationOptions::*)() const;
    // Pairs of control name and pointer to a const getter, called through .* so one loop covers
    // all 24 switches.
    const std::pair<const char*, Read> switches[] = {
        {"CheckBox2", &CalculationOptions::PreferFrequentNumbers},
        {"CheckBox14", &CalculationOptions::PreferRarestNumbers},
        {"CheckBox10", &CalculationOptions::PreferOverdueNumbers},
        {"CheckBox19", &CalculationOptions::PreferNeighboursOfLastDraw},
        {"CheckBox29", &CalculationOptions::AvoidMonthNumbers},
        {"CheckBox30", &CalculationOptions::LessenDayNumbers},
        {"CheckBox3", &CalculationOptions::LimitMostShared},
        {"CheckBox24", &CalculationOptions::RequireLeastShared},
        {"CheckBox27", &CalculationOptions::SharedBoundsForEveryRow},
        {"CheckBox9", &CalculationOptions::NoHighWinInHistory},
        {"CheckBox28", &CalculationOptions::RecentHitsRule},
        {"CheckBox34", &CalculationOptions::SecondRecentHitsRule},
        {"CheckBox35", &CalculationOptions::BonusCountsAsHit},
        {"CheckBox22", &CalculationOptions::RequirePrimes},
        {"CheckBox25", &CalculationOptions::RequireEven},
        {"CheckBox26", &CalculationOptions::RequireOdd},
        {"CheckBox8", &CalculationOptions::ForcePair},
        {"CheckBox18", &CalculationOptions::NoThreeInARow},
        {"CheckBox15", &CalculationOptions::OnlyPreferredNumbers},
        {"CheckBox20", &CalculationOptions::ReviewPool},
        {"CheckBox31", &CalculationOptions::RecalculateOnlyAfterThree},
        {"CheckBox36", &CalculationOptions::CompareWithRandomRows},
        {"CheckBox16", &CalculationOptions::SaturdayDraws},
        {"CheckBox17", &CalculationOptions::WednesdayDraws},
    };
    Form f;
    for (const auto& [box, read] : switches)
        for (bool on : {true, false}) {
            f.form[box].checked = on;
            EXPECT_EQ((f.options.*read)(), on) << box;
        }
}

TEST(CalculationOptions, EachValueReadsItsUpDownLive) {
    using Read = int (CalculationOptions::*)() const;
    const std::pair<const char*, Read> values[] = {
        {"UpDown12", &CalculationOptions::FrequentPercent},
        {"UpDown14", &CalculationOptions::RarestPercent},
        {"UpDown13", &CalculationOptions::OverduePercent},
        {"UpDown3", &CalculationOptions::MostShared},
        {"UpDown9", &CalculationOptions::LeastShared},
        {"UpDown6", &CalculationOptions::HighWinHits},
        {"UpDown17", &CalculationOptions::RecentHits},
        {"UpDown18", &CalculationOptions::RecentDraws},
        {"UpDown20", &CalculationOptions::SecondRecentHits},
        {"UpDown21", &CalculationOptions::SecondRecentDraws},
        {"UpDown1", &CalculationOptions::SmallestSum},
        {"UpDown2", &CalculationOptions::LargestSum},
        {"UpDown10", &CalculationOptions::LeastPrimes},
        {"UpDown15", &CalculationOptions::LeastEven},
        {"UpDown16", &CalculationOptions::LeastOdd},
        {"UpDown7", &CalculationOptions::BudgetThousands},
        {"UpDown8", &CalculationOptions::RowsToCalculate},
    };
    Form f;
    for (const auto& [upDown, read] : values) {
        Control& c = f.form[upDown];
        // Each up-down is moved to both ends of its own range through SetPosition, so a getter
        // that clamps, offsets or reads another control fails at one end.
        for (int position : {c.min, c.max}) {
            f.form.SetPosition(c, position);
            EXPECT_EQ((f.options.*read)(), position) << upDown;
        }
    }
}

TEST(CalculationOptions, GroupsAndLastDrawsByTheirNumber) {
    Form f;
    const std::tuple<int, const char*, const char*> groups[] = {{2, "CheckBox1", "CheckBox11"},
                                                                {3, "CheckBox6", "CheckBox12"},
                                                                {4, "CheckBox7", "CheckBox13"}};
    // For sizes 2, 3 and 4, one box turns on the frequent groups and another the rarest; both
    // boxes are set every time, so each getter is seen both true and false.
    for (const auto& [size, frequent, rarest] : groups) {
        f.form[frequent].checked = true;
        f.form[rarest].checked = false;
        EXPECT_TRUE(f.options.PreferFrequentGroups(size)) << size;
        EXPECT_FALSE(f.options.PreferRarestGroups(size)) << size;
        f.form[frequent].checked = false;
        f.form[rarest].checked = true;
        EXPECT_FALSE(f.options.PreferFrequentGroups(size)) << size;
        EXPECT_TRUE(f.options.PreferRarestGroups(size)) << size;
    }
    const std::tuple<int, const char*, const char*> draws[] = {
        {1, "CheckBox4", "UpDown4"}, {2, "CheckBox5", "UpDown5"}, {3, "CheckBox23", "UpDown11"}};
    // back counts draws back, 1 to 3; each has a box that turns the limit on and an up-down that
    // holds it, and SetSharedWithDrawLimit(back, 3) must land in that up-down's position.
    for (const auto& [back, box, upDown] : draws) {
        f.form[box].checked = false;
        EXPECT_FALSE(f.options.LimitSharedWithDraw(back)) << back;
        f.form[box].checked = true;
        EXPECT_TRUE(f.options.LimitSharedWithDraw(back)) << back;
        f.options.SetSharedWithDrawLimit(back, 3);
        EXPECT_EQ(f.form[upDown].position, 3) << back;
        EXPECT_EQ(f.options.SharedWithDrawLimit(back), 3) << back;
    }
    // Indices beyond the tables, 4 draws back or group size 5, throw std::out_of_range.
    EXPECT_THROW(f.options.LimitSharedWithDraw(4), std::out_of_range);
    EXPECT_THROW(f.options.PreferRarestGroups(5), std::out_of_range);
}

}  // namespace
}  // namespace zw
