/*
 * Checks SpeedButton5Click, which moves the form to the draw chosen in DateTimePicker1, against a
 * small made-up draw file written by FormWithDraws. Each test builds a fresh form over the listed
 * draws, sets the picker, clicks, and reads back Position, Datum1, the picker, Zahl and the
 * labels. The lookup of a day, the view labels with the sheet check, and the missing or empty
 * database file are each tested on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "evaluation/Positioning.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

// Index 3 and 4 are the two rounds of one night.
const std::vector<test::MadeUpDraw> kDraws = {{"27.02.2016", {21, 22, 23, 24, 25, 26, 27}},
                                              {"02.03.2016", {31, 32, 33, 34, 35, 36, 37}},
                                              {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
                                              {"09.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                              {"09.03.2016", {8, 9, 10, 11, 12, 13, 14}}};

TEST(SpeedButton5Click, SelectsTheFirstDrawDateOnOrAfterTheDay) {
    struct Case {
        const char* day;
        int position;
    };
    // 07.03.2016 lies between index 2 and the night of 09.03.2016, so it lands on that night's
    // newer round, index 4, just as days after every draw do.
    const Case cases[] = {
        {"01.01.2016", 0},                     // before every draw: the first
        {"02.03.2016", 1},                     // on a draw date
        {"03.03.2016", 2},                     // between two draws: the later one
        {"09.03.2016", 4},                     // two rounds that night: the newer
        {"07.03.2016", 4}, {"31.12.2026", 4},  // after every draw: the last
    };
    for (const Case& c : cases) {
        FormWithDraws f(kDraws);
        // Adding 0.75 puts the picker at a time of day; aktDatum must come back as the whole day,
        // while the picker is reset to the draw date exactly.
        f.form["DateTimePicker1"].date = FormWithDraws::date(c.day) + 0.75;  // a time of day
        SpeedButton5Click(f.form);
        const TZiehung draw = test::MakeDraw(kDraws[static_cast<std::size_t>(c.position)]);
        EXPECT_EQ(f.form.Position, c.position) << c.day;
        EXPECT_EQ(f.form.Datum1, draw.Datum) << c.day;
        EXPECT_EQ(f.form["DateTimePicker1"].date, draw.Datum) << c.day;
        EXPECT_EQ(f.form.Zahl[1], draw.Zahlen[0]) << c.day;
        EXPECT_EQ(f.form.aktDatum, FormWithDraws::date(c.day)) << c.day;
    }
}

TEST(SpeedButton5Click, ShowsTheDrawWithThreeBlanksAndChecksTheSheet) {
    FormWithDraws f(kDraws);
    f.setRow(0, {"25", "3", "12", "1", "2", "7"});
    f.form["DateTimePicker1"].date = FormWithDraws::date("05.03.2016");
    SpeedButton5Click(f.form);
    EXPECT_EQ(f.form.Label(29).caption, "Sa 05.03.16     3  12  25  33  41  59 B:7");
    EXPECT_EQ(f.form.Label(35).caption, f.form.Label(29).caption);
    // QS is the sum of the six drawn numbers: 3+12+25+33+41+59 = 173.
    EXPECT_EQ(f.form.Label(13).caption, "QS: 173");
    // 25, 3 and 12 hit and 7 is the bonus, giving "3 + B"; the check also sorts the row, so "1"
    // moves to the first field.
    EXPECT_EQ(f.hitsLabel(0).caption, "3 + B");
    EXPECT_EQ(f.row(0)[0], "1");
}

TEST(SpeedButton5Click, MissingDatabaseIsCreatedEmptyAfterAWord) {
    FormWithDraws f;
    std::filesystem::remove(f.home.database());
    f.form.Label(29).caption = "before";
    // With no database file the click shows one message, creates the file with zero bytes and
    // returns before the labels are touched.
    SpeedButton5Click(f.form);
    EXPECT_EQ(f.platform.messages,
              std::vector<std::string>{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    ASSERT_TRUE(std::filesystem::exists(f.home.database()));
    EXPECT_EQ(std::filesystem::file_size(f.home.database()), 0u);
    EXPECT_EQ(f.form.Label(29).caption, "before");

    // The empty file then selects nothing: the view is empty.
    SpeedButton5Click(f.form);
    EXPECT_EQ(f.form.Label(29).caption, "");
    EXPECT_EQ(f.form.Label(13).caption, "");
    EXPECT_EQ(f.platform.messages.size(), 1u);
}

TEST(SpeedButton5Click, ADateThePickerRefusesLeavesThePicker) {
    FormWithDraws f({{"01.01.1990", {1, 2, 3, 4, 5, 6, 7}}});
    const double before = f.form["DateTimePicker1"].date;
    // Datum1 still takes the 1990 draw date while the picker keeps the value it had before the
    // click.
    SpeedButton5Click(f.form);
    EXPECT_EQ(f.form.Datum1, FormWithDraws::date("01.01.1990"));
    EXPECT_EQ(f.form["DateTimePicker1"].date, before);
}

}  // namespace
}  // namespace zw
