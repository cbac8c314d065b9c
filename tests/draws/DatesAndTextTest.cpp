/*
 * Checks the date and text helpers: day numbers counted from 30.12.1899, weekdays numbered from
 * Sunday as 1, German and ISO formatting and parsing, plain integer parsing, half-to-even
 * rounding, date window bounds and the Saturday/Wednesday filter and skip rules. Each test is a
 * fixed table of inputs and expected results, so a changed rule shows up as a failing row.
 */
#include <gtest/gtest.h>

#include "draws/DateWindow.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"

namespace zw {
namespace {

TEST(Dates, DayNumbersSince30December1899) {
    EXPECT_EQ(DateFromCivil(1899, 12, 30), 0);
    EXPECT_EQ(DateFromCivil(1994, 11, 19), kEarliestPickerDate);
    EXPECT_EQ(DateFromCivil(2016, 3, 5), 42434);
    // The fraction .75 is dropped, so the civil date stays 5 March rather than moving to the next
    // day.
    const CivilDate c = CivilFromDate(42434.75);
    EXPECT_EQ(c.year, 2016);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 5);
}

TEST(Dates, WeekdaysRunFromSundayOne) {
    EXPECT_EQ(Wochentag(DateFromCivil(2016, 3, 5)), 7);  // Saturday
    EXPECT_EQ(Wochentag(DateFromCivil(2016, 3, 6)), 1);  // Sunday
    EXPECT_EQ(Wochentag(DateFromCivil(2016, 3, 9)), 4);  // Wednesday
    // Day -1 is a Friday (6), so weekdays of negative day numbers wrap instead of falling below 1.
    EXPECT_EQ(Wochentag(DateFromCivil(1899, 12, 29)), 6);
}

TEST(Dates, TextFormsWithGermanDayNames) {
    // The day names are chosen before formatting, and FormatShortDayDate and FormatLongDayDate
    // take the abbreviation and the full name from them.
    SetDayNames(DayNames::german());
    const double date = DateFromCivil(2016, 3, 5);
    EXPECT_EQ(FormatDate(date), "05.03.2016");
    EXPECT_EQ(FormatIsoDate(date), "2016-03-05");
    EXPECT_EQ(FormatShortDayDate(date), "Sa 05.03.16");
    EXPECT_EQ(FormatLongDayDate(date), "Samstag 05.03.16");
    // ParseDate accepts a day and month without leading zeros and returns the same day number
    // FormatDate started from.
    EXPECT_EQ(ParseDate("5.3.2016"), date);
    EXPECT_EQ(ParseIsoOrGermanDate("2016-03-05"), date);
    // An impossible day such as 31 February, or a date in the other form, gives an empty result
    // rather than an exception.
    EXPECT_FALSE(ParseDate("31.02.2016"));
    EXPECT_FALSE(ParseDate("2016-03-05"));
    EXPECT_FALSE(ParseIsoOrGermanDate("05/03/2016"));
}

TEST(StrToIntPlain, AcceptsOnlyPlainDecimalIntegers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading spaces are allowed but trailing ones are not, a sign may precede the digits, hex
    // forms and fractions are refused, and the range is exactly that of a 32-bit int. The minimum
    // is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
    // applied.
    const Case cases[] = {{"7", 7},
                          {"007", 7},
                          {"  42", 42},
                          {"-5", -5},
                          {"+8", 8},
                          {"", {}},
                          {"   ", {}},
                          {"12a", {}},
                          {"12 ", {}},
                          {"0x1F", {}},
                          {"$1F", {}},
                          {"1.5", {}},
                          {"2147483647", 2147483647},
                          {"2147483648", {}},
                          {"-2147483648", -2147483647 - 1},
                          {"-", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntPlain(c.text), c.value) << c.text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 180.5 and -0.5 go down to the even neighbour while 181.5 and -1.5 go away from zero, which
    // plain rounding would not do.
    EXPECT_EQ(RoundHalfEven(180.5), 180);
    EXPECT_EQ(RoundHalfEven(181.5), 182);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    // FormatDecimal uses a comma as the decimal separator and pads to the places asked for.
    EXPECT_EQ(FormatDecimal(0.5, 2), "0,50");
}

TEST(DateWindow, InclusiveAndExclusiveBounds) {
    // The fourth argument makes the lower bound inclusive and the fifth the upper: day 10 is
    // inside [10,20] but not (10,20], and day 20 is inside (10,20] but not [10,20).
    EXPECT_TRUE(ImDatumsfenster(10, 10, 20, true, true));
    EXPECT_FALSE(ImDatumsfenster(10, 10, 20, false, true));
    EXPECT_TRUE(ImDatumsfenster(20, 10, 20, false, true));
    EXPECT_FALSE(ImDatumsfenster(20, 10, 20, true, false));
}

TEST(WeekdayRules, FilterAndSkipRule) {
    const double saturday = DateFromCivil(2016, 3, 5);
    const double sunday = saturday + 1;
    const double wednesday = saturday + 4;
    const double friday = saturday + 6;
    struct Case {
        double date;
        bool sa, mi, passes, skipped;
    };
    // Sunday follows the Saturday flag. With both flags set every day passes, Friday included;
    // with one set only that day's draws pass. Skipping happens only for a Saturday or Sunday with
    // its flag off or a Wednesday with its flag off, and Friday is never skipped, so filtering and
    // skipping are not opposites.
    const Case cases[] = {
        {saturday, true, true, true, false},   {saturday, false, true, false, true},
        {sunday, true, false, true, false},    {sunday, false, true, false, true},
        {wednesday, true, false, false, true}, {wednesday, false, true, true, false},
        {friday, true, true, true, false},     {friday, true, false, false, false},
        {friday, false, false, false, false},  {saturday, false, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WochentagZugelassen(c.date, c.sa, c.mi), c.passes) << FormatDate(c.date);
        EXPECT_EQ(WochentagUebersprungen(c.date, c.sa, c.mi), c.skipped) << FormatDate(c.date);
    }
}

}  // namespace
}  // namespace zw
