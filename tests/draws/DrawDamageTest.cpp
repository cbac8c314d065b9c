/*
 * Checks how RecordDamage judges one record, how DamagedRecords judges a list and how DamageList
 * turns the findings into one error. A record holds a date and eight number bytes: six main
 * numbers, the bonus at index 6 and a Superzahl digit at index 7. Single-record checks cover
 * non-finite or out-of-range dates, numbers outside 1 to 59 or outside the game of the draw's
 * date, and repeated main numbers; list checks add date order and nights with a repeated draw or a
 * third round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "draws/Dates.h"
#include "draws/DrawDamage.h"
#include "platform/ErrorTexts.h"

namespace zw {
namespace {

// A valid record on 05.03.2016 that uses 59, so the 59-ball game holds on that date; each case
// changes one thing.
TZiehung sound() {
    TZiehung z;
    z.Datum = DateFromCivil(2016, 3, 5);
    z.Zahlen = {3, 12, 25, 33, 41, 59, 7, 0};
    return z;
}

TEST(DrawDamage, NamesWhatIsWrongWithARecord) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Out-of-range dates name the earliest draw date and the last representable date as bounds.
    const ErrorValue outside(ErrorKind::DateOutOfRange,
                             {FormatDate(kEarliestPickerDate), FormatDate(kLastRepresentableDate)});
    struct Case {
        const char* name;
        std::function<void(TZiehung&)> damage;
        std::optional<ErrorValue> reason;  // nullopt: sound
    };
    // Positions in the arguments count from 1, so index 5 is named as 6. 59 passes in 2016 but is
    // outside the 49-ball game on 07.01.1995, and 07.10.2015 still has 49 balls, so a bonus of 50
    // fails there. 60 and 255 fail the general range rather than the game check.
    const Case cases[] = {
        {"sound", [](TZiehung&) {}, std::nullopt},
        {"the first draw",
         [](TZiehung& z) {
             // The first draw date is inside the range, and with 49 in place of 59 the numbers fit
             // the 49-ball game.
             z.Datum = kEarliestPickerDate;
             z.Zahlen[5] = 49;
         },
         std::nullopt},
        {"59 in the 49-ball years", [](TZiehung& z) { z.Datum = DateFromCivil(1995, 1, 7); },
         ErrorValue(ErrorKind::NumberOutsideGame, {"6", "59", "49"})},
        {"bonus 50 on the last 49-ball night",
         [](TZiehung& z) {
             z.Datum = DateFromCivil(2015, 10, 7);
             z.Zahlen = {3, 12, 25, 33, 41, 49, 50, 0};
         },
         ErrorValue(ErrorKind::BonusOutsideGame, {"50", "49"})},
        {"a Superzahl digit is not checked", [](TZiehung& z) { z.Zahlen[7] = 200; }, std::nullopt},
        {"NaN date", [](TZiehung& z) { z.Datum = nan; }, ErrorValue(ErrorKind::DateNotFinite)},
        {"infinite date", [](TZiehung& z) { z.Datum = inf; }, ErrorValue(ErrorKind::DateNotFinite)},
        {"negative infinite date", [](TZiehung& z) { z.Datum = -inf; },
         ErrorValue(ErrorKind::DateNotFinite)},
        {"huge date", [](TZiehung& z) { z.Datum = 1e300; }, outside},
        {"day before the first draw", [](TZiehung& z) { z.Datum = kEarliestPickerDate - 1; },
         outside},
        {"day 0", [](TZiehung& z) { z.Datum = 0; }, outside},
        {"number 0", [](TZiehung& z) { z.Zahlen[2] = 0; },
         ErrorValue(ErrorKind::NumberOutOfRange, {"3", "0"})},
        {"number 60", [](TZiehung& z) { z.Zahlen[5] = 60; },
         ErrorValue(ErrorKind::NumberOutOfRange, {"6", "60"})},
        {"number 255", [](TZiehung& z) { z.Zahlen[0] = 255; },
         ErrorValue(ErrorKind::NumberOutOfRange, {"1", "255"})},
        {"bonus 0", [](TZiehung& z) { z.Zahlen[6] = 0; },
         ErrorValue(ErrorKind::BonusOutOfRange, {"0"})},
        {"a main number twice", [](TZiehung& z) { z.Zahlen[4] = 12; },
         ErrorValue(ErrorKind::NumberDrawnTwice, {"12"})},
    };
    for (const Case& c : cases) {
        TZiehung z = sound();
        c.damage(z);
        EXPECT_EQ(RecordDamage(z), c.reason) << c.name;
    }
}

TEST(DrawDamage, DatesThatAreNoDaysAreFormattedWithoutUndefinedBehaviour) {
    // NaN, infinities, huge values and the day after the last representable date all format as
    // question marks, and Wochentag still returns a value from 1 to 7.
    for (const double date :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
          -1e300, 1e18, kLastRepresentableDate + 1}) {
        EXPECT_EQ(FormatDate(date), "??.??.????") << date;
        EXPECT_EQ(FormatIsoDate(date), "\?\?\?\?-\?\?-\?\?") << date;
        EXPECT_GE(Wochentag(date), 1) << date;
        EXPECT_LE(Wochentag(date), 7) << date;
        // The day name part is left unchecked; only the last eight characters, the date, must be
        // placeholders.
        EXPECT_EQ(FormatShortDayDate(date).substr(FormatShortDayDate(date).size() - 8), "??.??.??");
    }
    // The representable range runs from 01.01.0001 to 31.12.9999 inclusive.
    EXPECT_EQ(FormatDate(kLastRepresentableDate), "31.12.9999");
    EXPECT_EQ(FormatDate(kFirstRepresentableDate), "01.01.0001");
}

TEST(DrawDamage, ARecordDatedBeforeOneAheadOfItIsOutOfOrder) {
    // The last Saturday moved behind the two Wednesday rounds; two rounds of one night are sound.
    std::vector<TZiehung> draws(5, sound());
    draws[0].Datum = DateFromCivil(2026, 9, 19);
    draws[1].Datum = DateFromCivil(2026, 9, 26);
    draws[2].Datum = DateFromCivil(2026, 9, 23);
    draws[3].Datum = DateFromCivil(2026, 9, 23);
    draws[3].Zahlen[0] = 4;  // the second round of that night, another draw
    draws[4].Datum = std::numeric_limits<double>::quiet_NaN();
    // Index 3 shares its date with index 2 yet is still out of order, so a record is compared with
    // the later 26.09 further ahead, not only with its neighbour. The NaN record is named only for
    // its date.
    const auto damaged = DamagedRecords(draws);
    ASSERT_EQ(damaged.size(), 3u);
    EXPECT_EQ(damaged[0].index, 2);
    // The arguments are the record's own date and the later date ahead of it.
    EXPECT_EQ(damaged[0].reason,
              ErrorValue(ErrorKind::DateOutOfOrder, {"23.09.2026", "26.09.2026"}));
    EXPECT_EQ(damaged[1].index, 3);
    EXPECT_EQ(damaged[2].index, 4);  // named for its date, not for its order
    EXPECT_EQ(damaged[2].reason.kind, ErrorKind::DateNotFinite);

    draws.pop_back();
    std::swap(draws[1], draws[3]);  // 19.09, 23.09, 23.09, 26.09
    // Two differing rounds of 23.09 in sorted order raise no damage.
    EXPECT_TRUE(DamagedRecords(draws).empty());
}

TEST(DrawDamage, ListsTheFirstTenAndCountsTheRest) {
    std::vector<TZiehung> draws(14, sound());
    // Dates a week apart keep order and night checks quiet, so only the number 0 in records 1 to
    // 13 counts.
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].Datum += 7.0 * static_cast<double>(i);  // one draw a night
    for (std::size_t i = 1; i < draws.size(); ++i)
        draws[i].Zahlen[0] = 0;
    const auto damaged = DamagedRecords(draws);
    ASSERT_EQ(damaged.size(), 13u);
    EXPECT_EQ(damaged[0].index, 1);
    // DamageList names ten records, each by its index as text, then one DamageMore entry with the
    // rest: 13 - 10 = 3.
    const ErrorValue list = DamageList(damaged);
    ASSERT_EQ(list.causes.size(), 11u) << list;
    EXPECT_EQ(list.causes[0].kind, ErrorKind::DamageAt);
    EXPECT_EQ(list.causes[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(list.causes[9].args, std::vector<std::string>{"10"});
    EXPECT_EQ(list.causes[10], ErrorValue(ErrorKind::DamageMore, {"3"}));
}

TEST(DrawDamage, ANightWithAThirdRoundOrOneDrawTwiceIsDamaged) {
    TZiehung first = sound();
    TZiehung second = first;
    second.Zahlen = {1, 2, 3, 4, 5, 6, 7, 0};
    TZiehung sameAsFirst = first;
    std::reverse(sameAsFirst.Zahlen.begin(), sameAsFirst.Zahlen.begin() + 6);  // order aside
    TZiehung third = first;
    third.Zahlen = {8, 9, 10, 11, 12, 13, 14, 0};
    TZiehung otherBonus = first;
    // Same main numbers with another bonus, which counts as a different draw.
    otherBonus.Zahlen[6] = 8;

    EXPECT_TRUE(DamagedRecords({first, second}).empty());
    EXPECT_TRUE(DamagedRecords({first, otherBonus}).empty());  // a different draw
    // Same bonus and the same main numbers in another order count as the same draw; the second
    // copy at index 1 is named with its date.
    const auto twice = DamagedRecords({first, sameAsFirst});
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].index, 1);
    EXPECT_EQ(twice[0].reason, ErrorValue(ErrorKind::SameDrawTwice, {"05.03.2016"}));
    // Three different draws on one date: only the third, at index 2, is flagged.
    const auto three = DamagedRecords({first, second, third});
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].index, 2);
    EXPECT_EQ(three[0].reason, ErrorValue(ErrorKind::ThirdRound, {"05.03.2016"}));
}

}  // namespace
}  // namespace zw
