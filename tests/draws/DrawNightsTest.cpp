/*
 * Checks the draw-day calendar and how many rounds one draw night may hold. The first test runs
 * each date through ParseDate, NextDrawDayAfter and FormatDate in turn, so all three date helpers
 * must agree on the text form. The second test gives JoinNight the rounds a night already has plus
 * a candidate, and reads its NightRefusal.
 */
#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/DrawNights.h"

namespace zw {
namespace {

TEST(DrawNights, TheNextDrawDayFollowsAnyWeekday) {
    struct Case {
        const char* from;
        const char* next;
    };
    // By these cases, Wednesday leads to Saturday and Saturday to the next Wednesday. Every other
    // weekday moves forward to the nearer of the two, and a draw day never returns itself.
    const Case cases[] = {
        {"29.08.2026", "02.09.2026"},  // Saturday
        {"02.09.2026", "05.09.2026"},  // Wednesday
        {"30.08.2026", "02.09.2026"},  // Sunday
        {"31.08.2026", "02.09.2026"},  // Monday: never the same day again
        {"04.09.2026", "05.09.2026"},  // Friday
        {"24.12.1999", "25.12.1999"},
    };
    // Each string is assumed to parse, because the result of ParseDate is dereferenced without a
    // check.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(NextDrawDayAfter(*ParseDate(c.from))), c.next) << c.from;
    EXPECT_FALSE(IsDrawDay(*ParseDate("07.09.1997")));
    EXPECT_TRUE(IsDrawDay(*ParseDate("06.09.1997")));
}

TEST(DrawNights, ANightTakesTwoDifferentRoundsAndNoMore) {
    TZiehung a;
    a.Datum = *ParseDate("12.09.2026");
    a.Zahlen = {3, 12, 25, 33, 41, 59, 7, 0};
    TZiehung b = a;
    b.Zahlen = {1, 2, 3, 4, 5, 6, 7, 0};
    TZiehung c = a;
    // The first six numbers match a's in reverse, and only the last element differs.
    c.Zahlen = {59, 41, 33, 25, 12, 3, 7, 4};  // a's draw, other order, other Superzahl
    EXPECT_EQ(JoinNight({}, a), NightRefusal::None);
    EXPECT_EQ(JoinNight({a}, b), NightRefusal::None);
    // The refusal therefore ignores the order of the six numbers and the last element.
    EXPECT_EQ(JoinNight({a}, c), NightRefusal::SameDraw);
    // The night {a, b} is already full, yet SameDraw is reported, so the duplicate check comes
    // before the count check.
    EXPECT_EQ(JoinNight({a, b}, c), NightRefusal::SameDraw);
    TZiehung d = b;
    // d differs from b only in element 6, which is enough to make it a different round, so the
    // night is refused only because it already has two.
    d.Zahlen[6] = 9;
    EXPECT_EQ(JoinNight({a, b}, d), NightRefusal::Full);
}

}  // namespace
}  // namespace zw
