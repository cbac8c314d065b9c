/*
 * Tests reading the update's reply and the dates and request path it uses. ParseReplyLine turns
 * one comma-separated line into either a draw or the text from the first unreadable field on.
 * ReplyLines splits a reply into lines and drops blank ones. NaechsterZiehungstag gives the draw
 * day for a date. DrawRequestPath builds the path that requests a date.
 */
#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/UpdateReply.h"
#include "form/Update.h"

namespace zw {
namespace {

TEST(ParseReplyLine, ReadsTheSixNumbersInTheirOrderAndTheBonus) {
    // The first field "x" is not a number and still passes, and everything after the ";" behind
    // the bonus is ignored.
    const ReplyLine line = ParseReplyLine("x,5,12,19,33,41,58,7;1;2;3;4;5;6;7;8;9;0;1;2;3;");
    ASSERT_TRUE(line.draw) << line.unreadable;
    EXPECT_EQ(line.draw->numbers, (std::array<std::uint8_t, 6>{5, 12, 19, 33, 41, 58}));
    EXPECT_EQ(line.draw->bonus, 7);

    // Blanks before a number are accepted, unlike the trailing blank refused below, and the six
    // numbers keep their order rather than being sorted.
    const ReplyLine unsorted = ParseReplyLine("2417,59,1,33,  4,18,27,44;");
    ASSERT_TRUE(unsorted.draw) << unsorted.unreadable;
    EXPECT_EQ(unsorted.draw->numbers, (std::array<std::uint8_t, 6>{59, 1, 33, 4, 18, 27}));
    EXPECT_EQ(unsorted.draw->bonus, 44);
}

TEST(ParseReplyLine, AnUnreadableLineIsShownFromTheUnreadableFieldOn) {
    struct Case {
        const char* line;
        const char* shown;
    };
    // The shown text starts at the first field that fails. For example, with 5 repeated, the text
    // starts at the second 5. Without a ";" after the bonus, only "7" is shown. Out-of-range
    // values are refused rather than cut to a byte.
    const Case cases[] = {
        {"x,5,12,19,33,41,58,7", "7"},                     // cut directly after the bonus
        {"Wartungsarbeiten", "Wartungsarbeiten"},          // no "," at all: the whole line
        {"", ""},                                          //
        {"x,5,12,19,33,41,58;7;", "58;7;"},                // ";" where "," belongs
        {"x,5,12,19,33,41,58,7,8;", "7,8;"},               // a field that is no number
        {"x,5,12,1a,33,41,58,7;", "1a,33,41,58,7;"},       //
        {"x,5,12,19 ,33,41,58,7;", "19 ,33,41,58,7;"},     // trailing blank
        {"x,5,12,19,33,41,60,7;", "60,7;"},                // above 59
        {"x,0,12,19,33,41,58,7;", "0,12,19,33,41,58,7;"},  // below 1
        {"x,5,12,19,33,41,58,300;", "300;"},               // would be 44 in a byte
        {"x,5,12,19,33,41,58,-7;", "-7;"},                 //
        {"x,5,12,19,5,41,58,7;", "5,41,58,7;"},            // a number twice
        {"x,5,12,19,33,41,58,12;", "12;"},                 // the bonus among the six
        {"x,5,12,19,33,41,58,99999999999999999999;", "99999999999999999999;"},
    };
    for (const Case& c : cases) {
        const ReplyLine line = ParseReplyLine(c.line);
        EXPECT_FALSE(line.draw) << c.line;
        EXPECT_EQ(line.unreadable, c.shown) << c.line;
    }
}

TEST(ReplyLines, SplitsAtEveryLineEndAndLeavesBlankLinesOut) {
    EXPECT_EQ(ReplyLines("a\r\nb\nc\rd\r\n"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    // Lines of only blanks are dropped here, whereas SplitLines keeps them.
    EXPECT_EQ(ReplyLines("a\r\n\r\n  \r\nb"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_TRUE(ReplyLines("").empty());
    EXPECT_TRUE(ReplyLines("\r\n").empty());
}

// Dates are day numbers, so adding 3 to this Wednesday gives the following Saturday.
TEST(NaechsterZiehungstag, WednesdayAndSaturdayFollowEachOther) {
    const double wednesday = DateFromCivil(2026, 12, 9);
    EXPECT_EQ(NaechsterZiehungstag(wednesday), wednesday + 3);      // Saturday
    EXPECT_EQ(NaechsterZiehungstag(wednesday + 3), wednesday + 7);  // Wednesday
    EXPECT_EQ(NaechsterZiehungstag(wednesday + 4), wednesday + 7);  // Sunday
    // Unlike NextDrawDayAfter, these weekdays give back the date itself.
    for (int other : {-2, -1, 1, 2})                                // Mon, Tue, Thu, Fri
        EXPECT_EQ(NaechsterZiehungstag(wednesday + other), wednesday + other);
}

TEST(DrawRequestPath, AsksForTheDateAsYyyymmdd) {
    // The date is written as zero-padded yyyymmdd, so 7 March 2026 becomes 20260307.
    EXPECT_EQ(DrawRequestPath(DateFromCivil(2026, 3, 7)),
              "/lotto/kugelfix.asp?Programm=Kugelfix&Datum=20260307");
}

}  // namespace
}  // namespace zw
