/*
 * Checks the stepping buttons: SpeedButton6Click moves back and SpeedButton7Click forward by
 * record position in the draw file, skipping draws whose weekday box is off (CheckBox16 for
 * Saturday, CheckBox17 for Wednesday). A step that finds a draw loads it into Position, Datum1,
 * the picker and Zahl, rewrites the labels and checks the sheet. A step that finds none leaves the
 * view and writes an end text into StatusBar1[1]. SpeedButton5Click is used to put a draw into
 * view first, and empty and missing database files are checked last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "draws/IoError.h"
#include "evaluation/Positioning.h"
#include "form/DrawNavigation.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

// Index: 0 Sat, 1 Wed, 2 Sat, 3 Wed, 4 Sat.
const std::vector<test::MadeUpDraw> kWeek = {{"20.02.2016", {1, 2, 3, 4, 5, 6, 7}},
                                             {"24.02.2016", {11, 12, 13, 14, 15, 16, 17}},
                                             {"27.02.2016", {21, 22, 23, 24, 25, 26, 27}},
                                             {"02.03.2016", {31, 32, 33, 34, 35, 36, 37}},
                                             {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}};

// One step: start Position, direction, the two weekday boxes, the expected Position and the
// expected text in StatusBar1[1].
struct StepCase {
    const char* name;
    int from;
    bool back;
    bool saturday, wednesday;
    int to;
    const char* status = "";  // a step that stays where it was says why
};

TEST(DrawNavigation, StepsByPositionWithTheSkipRule) {
    // Index 0 is never reached by a step back: from 1 the step stays put with kNoOlderDraw, and
    // from 0 it goes to 1. Going forward from 3 with Saturdays off, the only newer draw, index 4,
    // is skipped, so Position stays 3. Position 40 is clamped to the last record, 4, with no end
    // text.
    const StepCase cases[] = {
        {"back inside the file", 3, true, true, true, 2},
        {"forward inside the file", 2, false, true, true, 3},
        {"back from index 1 stays on index 1", 1, true, true, true, 1, kNoOlderDraw},
        {"forward from the last stays on the last", 4, false, true, true, 4, kNoNewerDraw},
        {"back from the first goes to index 1", 0, true, true, true, 1},
        {"back over a skipped Wednesday", 4, true, true, false, 2},
        {"forward over a skipped Wednesday", 0, false, true, false, 2},
        {"forward onto a skipped last Saturday turns back to the Wednesday", 3, false, false, true,
         3, kNoNewerDraw},
        {"a position past the end becomes the last record", 40, false, true, true, 4},
    };
    for (const StepCase& c : cases) {
        FormWithDraws f(kWeek);
        f.form.Position = c.from;
        f.form.CheckBox(16).checked = c.saturday;
        f.form.CheckBox(17).checked = c.wednesday;
        if (c.back)
            SpeedButton6Click(f.form);
        else
            SpeedButton7Click(f.form);
        EXPECT_EQ(f.form.Position, c.to) << c.name;
        const TZiehung expected = test::MakeDraw(kWeek[static_cast<std::size_t>(c.to)]);
        EXPECT_EQ(f.form.Datum1, expected.Datum) << c.name;
        EXPECT_EQ(f.form["DateTimePicker1"].date, expected.Datum) << c.name;
        EXPECT_EQ(f.form.Zahl[1], expected.Zahlen[0]) << c.name;
        EXPECT_EQ(f.form.StatusBar1[1], c.status) << c.name;
    }
}

TEST(DrawNavigation, TheEndTextGoesWhenAStepMovesAgain) {
    FormWithDraws f(kWeek);
    f.form.Position = 4;
    SpeedButton7Click(f.form);
    EXPECT_EQ(f.form.StatusBar1[1], kNoNewerDraw);
    SpeedButton6Click(f.form);
    EXPECT_EQ(f.form.Position, 3);
    EXPECT_EQ(f.form.StatusBar1[1], "");

    // Another text in the panel (a hint, a result) is left alone.
    f.form.StatusBar1[1] = "Tipps wurden neu berechnet";
    SpeedButton6Click(f.form);
    EXPECT_EQ(f.form.StatusBar1[1], "Tipps wurden neu berechnet");
}

TEST(DrawNavigation, SundayCountsAsSaturdayAndOtherDaysAreNeverSkipped) {
    // 0 Fri, 1 Sun, 2 Fri, 3 Mon.
    const std::vector<test::MadeUpDraw> draws = {{"04.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                 {"06.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                 {"11.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                 {"14.03.2016", {1, 2, 3, 4, 5, 6, 7}}};
    // Fri, Sun, Fri, Mon with Wednesdays off: forward from 0 stops on the Sunday only while the
    // Saturday box is on, else goes on to the Friday at 2; back from the Monday reaches the Friday
    // at 2 either way.
    for (const bool saturday : {true, false}) {
        FormWithDraws f(draws);
        f.form.CheckBox(16).checked = saturday;
        f.form.CheckBox(17).checked = false;
        f.form.Position = 0;
        SpeedButton7Click(f.form);
        EXPECT_EQ(f.form.Position, saturday ? 1 : 2);
        f.form.Position = 3;
        SpeedButton6Click(f.form);
        EXPECT_EQ(f.form.Position, 2);
    }
}

TEST(DrawNavigation, NoDrawToShowLeavesTheViewAndSaysSo) {
    // 0 Sat, 1 Wed, 2 Wed, 3 Sat.
    const std::vector<test::MadeUpDraw> twoWednesdays = {{"20.02.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                         {"24.02.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                         {"02.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                                         {"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}};
    const std::vector<test::MadeUpDraw> oneSaturday = {{"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}};
    const std::vector<test::MadeUpDraw> oneWednesday = {{"02.03.2016", {1, 2, 3, 4, 5, 6, 7}}};
    struct Case {
        const char* name;
        const std::vector<test::MadeUpDraw>& draws;
        int from;
        bool back;
        bool saturday, wednesday;
    };
    // In twoWednesdays, a step back from 3 with Wednesdays off skips 2 and 1, and index 0 is never
    // a step back's target, so nothing is found.
    const Case cases[] = {
        {"back with every draw skipped", kWeek, 4, true, false, false},
        {"back when index 1 to the view are skipped", twoWednesdays, 3, true, true, false},
        {"forward at the end with the last two skipped", kWeek, 4, false, false, false},
        {"forward on one skipped Saturday", oneSaturday, 0, false, false, true},
        {"forward on one skipped Wednesday", oneWednesday, 0, false, true, false},
        {"back on one skipped Saturday", oneSaturday, 0, true, false, true},
    };
    // Each case first searches with SpeedButton5Click so the labels show the start draw, then
    // steps with boxes that leave nothing reachable; Position and Label 29 must stay, and the
    // panel gets kNoFurtherDraw rather than the end-of-file texts above.
    for (const Case& c : cases) {
        FormWithDraws f(c.draws);
        f.form["DateTimePicker1"].date = test::MakeDraw(c.draws[c.from]).Datum;
        SpeedButton5Click(f.form);
        ASSERT_EQ(f.form.Position, c.from) << c.name;
        const std::string label = f.form.Label(29).caption;
        f.form.CheckBox(16).checked = c.saturday;
        f.form.CheckBox(17).checked = c.wednesday;
        if (c.back)
            SpeedButton6Click(f.form);
        else
            SpeedButton7Click(f.form);
        EXPECT_EQ(f.form.Position, c.from) << c.name;
        EXPECT_EQ(f.form.Label(29).caption, label) << c.name;
        EXPECT_EQ(f.form.StatusBar1[1], kNoFurtherDraw) << c.name;
    }
}

TEST(DrawNavigation, LabelsOfTheDrawOfFifthMarch2016) {
    FormWithDraws f(kWeek);
    f.form.Position = 3;
    SpeedButton7Click(f.form);
    // A step writes four blanks between the date and the first number, while the search by
    // SpeedButton5Click below writes five.
    EXPECT_EQ(f.form.Label(29).caption, "Sa 05.03.16    3  12  25  33  41  59 B:7");
    EXPECT_EQ(f.form.Label(35).caption, f.form.Label(29).caption);
    EXPECT_EQ(f.form.Label(13).caption, "QS: 173");
    // Zahl holds the six numbers at 1 to 6 and the bonus at 7; entries 0 and 8 stay 0.
    EXPECT_EQ(f.form.Zahl, (std::array<int, 9>{0, 3, 12, 25, 33, 41, 59, 7, 0}));

    f.form["DateTimePicker1"].date = FormWithDraws::date("05.03.2016");
    SpeedButton5Click(f.form);
    EXPECT_EQ(f.form.Label(29).caption, "Sa 05.03.16     3  12  25  33  41  59 B:7");
    EXPECT_EQ(f.form.Label(35).caption, f.form.Label(29).caption);
}

TEST(DrawNavigation, StepChecksTheSheetAgainstTheNewDraw) {
    FormWithDraws f(kWeek);
    // 41, 3, 12, 25 and 33 hit and 7 is the bonus, giving "5 + B"; the fields are then sorted as
    // numbers, so "7" comes before "12".
    f.setRow(0, {"41", "3", "12", "25", "33", "7"});
    f.form.Position = 3;
    SpeedButton7Click(f.form);
    EXPECT_EQ(f.hitsLabel(0).caption, "5 + B");
    EXPECT_EQ(f.row(0), (std::array<std::string, 6>{"3", "7", "12", "25", "33", "41"}));
}

TEST(DrawNavigation, EmptyDatabaseShowsEmptyLabels) {
    FormWithDraws f;
    f.form.Label(29).caption = "old";
    // On an empty file the step clears the three labels and resets Position from 5 to 0.
    f.form.Position = 5;
    SpeedButton7Click(f.form);
    EXPECT_EQ(f.form.Label(29).caption, "");
    EXPECT_EQ(f.form.Label(35).caption, "");
    EXPECT_EQ(f.form.Label(13).caption, "");
    EXPECT_EQ(f.form.Position, 0);
}

TEST(DrawNavigation, MissingDatabaseEndsTheStepBeforeTheViewChanges) {
    FormWithDraws f(kWeek);
    f.form.Position = 3;
    // The file is removed after the fixture wrote it, so the step's read throws IoError and
    // Position keeps 3.
    std::filesystem::remove(f.home.database());
    EXPECT_THROW(SpeedButton6Click(f.form), IoError);
    EXPECT_EQ(f.form.Position, 3);
}

}  // namespace
}  // namespace zw
