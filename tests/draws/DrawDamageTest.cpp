#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "draws/Dates.h"
#include "draws/DrawDamage.h"

namespace zw {
namespace {

TZiehung sound() {
    TZiehung z;
    z.Datum = DateFromCivil(2016, 3, 5);
    z.Zahlen = {3, 12, 25, 33, 41, 59, 7, 0};
    return z;
}

TEST(DrawDamage, NamesWhatIsWrongWithARecord) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(TZiehung&)> damage;
        const char* reason;  // part of the reason; nullptr: sound
    };
    const Case cases[] = {
        {"sound", [](TZiehung&) {}, nullptr},
        {"the first draw", [](TZiehung& z) { z.Datum = kEarliestPickerDate; }, nullptr},
        {"a Superzahl digit is not checked", [](TZiehung& z) { z.Zahlen[7] = 200; }, nullptr},
        {"NaN date", [](TZiehung& z) { z.Datum = nan; }, "keine endliche Zahl"},
        {"infinite date", [](TZiehung& z) { z.Datum = inf; }, "keine endliche Zahl"},
        {"negative infinite date", [](TZiehung& z) { z.Datum = -inf; }, "keine endliche Zahl"},
        {"huge date", [](TZiehung& z) { z.Datum = 1e300; }, "liegt nicht zwischen"},
        {"day before the first draw", [](TZiehung& z) { z.Datum = kEarliestPickerDate - 1; },
         "liegt nicht zwischen"},
        {"day 0", [](TZiehung& z) { z.Datum = 0; }, "liegt nicht zwischen"},
        {"number 0", [](TZiehung& z) { z.Zahlen[2] = 0; }, "Zahl 3 (0)"},
        {"number 60", [](TZiehung& z) { z.Zahlen[5] = 60; }, "Zahl 6 (60)"},
        {"number 255", [](TZiehung& z) { z.Zahlen[0] = 255; }, "Zahl 1 (255)"},
        {"bonus 0", [](TZiehung& z) { z.Zahlen[6] = 0; }, "Zusatzzahl (0)"},
        {"a main number twice", [](TZiehung& z) { z.Zahlen[4] = 12; }, "12 ist zweimal"},
    };
    for (const Case& c : cases) {
        TZiehung z = sound();
        c.damage(z);
        const auto reason = RecordDamage(z);
        if (!c.reason) {
            EXPECT_FALSE(reason) << c.name << ": " << *reason;
            continue;
        }
        ASSERT_TRUE(reason) << c.name;
        EXPECT_NE(reason->find(c.reason), std::string::npos) << c.name << ": " << *reason;
    }
}

TEST(DrawDamage, DatesThatAreNoDaysAreFormattedWithoutUndefinedBehaviour) {
    for (const double date :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
          -1e300, 1e18, kLastRepresentableDate + 1}) {
        EXPECT_EQ(FormatDate(date), "??.??.????") << date;
        EXPECT_EQ(FormatIsoDate(date), "\?\?\?\?-\?\?-\?\?") << date;
        EXPECT_GE(Wochentag(date), 1) << date;
        EXPECT_LE(Wochentag(date), 7) << date;
        EXPECT_EQ(FormatShortDayDate(date).substr(FormatShortDayDate(date).size() - 8), "??.??.??");
    }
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
    const auto damaged = DamagedRecords(draws);
    ASSERT_EQ(damaged.size(), 3u);
    EXPECT_EQ(damaged[0].index, 2);
    EXPECT_EQ(damaged[0].reason,
              "Datum 23.09.2026 steht hinter einer späteren Ziehung (26.09.2026): nicht in "
              "Datumsfolge");
    EXPECT_EQ(damaged[1].index, 3);
    EXPECT_EQ(damaged[2].index, 4);  // named for its date, not for its order
    EXPECT_NE(damaged[2].reason.find("keine endliche Zahl"), std::string::npos);

    draws.pop_back();
    std::swap(draws[1], draws[3]);  // 19.09, 23.09, 23.09, 26.09
    EXPECT_TRUE(DamagedRecords(draws).empty());
}

TEST(DrawDamage, ListsTheFirstTenAndCountsTheRest) {
    std::vector<TZiehung> draws(14, sound());
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].Datum += 7.0 * static_cast<double>(i);  // one draw a night
    for (std::size_t i = 1; i < draws.size(); ++i)
        draws[i].Zahlen[0] = 0;
    const auto damaged = DamagedRecords(draws);
    ASSERT_EQ(damaged.size(), 13u);
    EXPECT_EQ(damaged[0].index, 1);
    const std::string list = DamageList(damaged);
    EXPECT_EQ(list.find("Position 1: "), 0u) << list;
    EXPECT_NE(list.find("Position 10: "), std::string::npos) << list;
    EXPECT_EQ(list.find("Position 11: "), std::string::npos) << list;
    EXPECT_NE(list.find("und 3 weitere"), std::string::npos) << list;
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
    otherBonus.Zahlen[6] = 8;

    EXPECT_TRUE(DamagedRecords({first, second}).empty());
    EXPECT_TRUE(DamagedRecords({first, otherBonus}).empty());  // a different draw
    const auto twice = DamagedRecords({first, sameAsFirst});
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].index, 1);
    EXPECT_EQ(twice[0].reason, "dieselbe Ziehung am 05.03.2016 zweimal");
    const auto three = DamagedRecords({first, second, third});
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].index, 2);
    EXPECT_EQ(three[0].reason, "dritte Ziehung am 05.03.2016");
}

}  // namespace
}  // namespace zw
