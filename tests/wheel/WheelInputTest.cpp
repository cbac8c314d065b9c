#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/Words.h"
#include "wheel/WheelFile.h"
#include "wheel/WheelInput.h"

namespace zw::wheel {
namespace {

using ::testing::HasSubstr;

TEST(WheelInput, ReadsPoolsGuaranteesAndKeys) {
    const WheelTask task = ParseWheelTask("3, 7,11-19 ,40", "3if4", "7,11");
    EXPECT_EQ(task.pool, MaskOf({3, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 40}));
    EXPECT_EQ(task.guarantee.t, 3);
    EXPECT_EQ(task.guarantee.p, 4);
    EXPECT_EQ(task.keys, MaskOf({7, 11}));
    EXPECT_EQ(Count(task.rest()), 10);
    EXPECT_EQ(task.freeSlots(), 4);
    EXPECT_EQ(ParseWheelTask("1-59", "2 IF 6", "").pool, kAllNumbers);
    EXPECT_EQ(ParseGuarantee("5/6").t, 5);
}

TEST(WheelInput, BadInputNamesTheField) {
    struct Case {
        const char* pool;
        const char* guarantee;
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {"1-5", "2if2", "", "pool: 5 numbers; a pool needs at least 6"},
        {"", "2if2", "", "pool: 0 numbers"},
        {"1-10,60", "2if2", "", "pool: 60 is outside 1..59"},
        {"0,1-10", "2if2", "", "pool: 0 is outside 1..59"},
        {"1-10,5", "2if2", "", "pool: 5 is repeated"},
        {"1-10,x", "2if2", "", "pool: \"x\" is not a number"},
        {"10-1", "2if2", "", "pool: the range 10-1 runs backwards"},
        {"1,,2", "2if2", "", "pool: an empty entry"},
        {"1-20", "4if3", "", "guarantee: t = 4 is more than p = 3"},
        {"1-20", "3if7", "", "guarantee: p = 7 is more than the six numbers drawn"},
        {"1-20", "1if3", "", "guarantee: t = 1 is less than 2"},
        {"1-20", "three", "", "guarantee: \"three\" is not of the form TifP"},
        {"1-20", "3if3", "21", "keys: 21 not in the pool"},
        {"1-20", "3if3", "1,2,3,4", "keys: too many key numbers (4)"},
        {"1-8", "3if6", "1,2,3", "keys: too many key numbers (3)"},
        {"1-20", "3if3", "1;2", "keys: \"1;2\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pool) + " | " + c.guarantee + " | " + c.keys);
        try {
            ParseWheelTask(c.pool, c.guarantee, c.keys);
            ADD_FAILURE() << "accepted";
        } catch (const WheelInputError& e) {
            EXPECT_THAT(WheelInputUsage(e.fault()), HasSubstr(c.message));
        }
    }
}

TEST(WheelFile, ReadsRowsAndNamesTheBadLine) {
    const auto rows = ReadWheelCsv("1,2,3,4,5,6\r\n\n7;8;9;10;11;59\n 12 13 14 15 16 17 \n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], MaskOf({7, 8, 9, 10, 11, 59}));
    EXPECT_EQ(ReadWheelCsv(WheelCsv(rows)), rows);
    EXPECT_EQ(WheelCsv({MaskOf({1, 2, 3, 4, 5, 6})}), "1,2,3,4,5,6\n");

    using K = WheelFileFault::Kind;
    struct Bad {
        const char* text;
        K kind;
        int line;
        const char* what;
    };
    const Bad bad[] = {
        {"1,2,3,4,5,6\n1,2,3,4,5\n", K::Count, 2, "5"}, {"1,2,3,4,5,6,7\n", K::Count, 1, "7"},
        {"1,2,3,4,5,60\n", K::OutOfRange, 1, "60"},     {"1,2,3,4,5,5\n", K::Twice, 1, "5"},
        {"\n\n1,2,3,4,5,b\n", K::NotANumber, 3, "b"},
    };
    for (const Bad& b : bad) {
        try {
            ReadWheelCsv(b.text);
            ADD_FAILURE() << "accepted " << b.text;
        } catch (const WheelFileError& e) {
            EXPECT_EQ(e.fault().kind, b.kind) << b.text;
            EXPECT_EQ(e.fault().line, b.line) << b.text;
            EXPECT_EQ(e.fault().text, b.what) << b.text;
        }
    }
}

}  // namespace
}  // namespace zw::wheel
