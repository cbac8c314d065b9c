/*
 * Tests a candidate tip row against the calculation options in a fixed order and returns the
 * number of the first rule it breaks. The rules on the row itself, the settled rows and the last
 * three draws run first. The history and prime tests go through RowRuleCalls and run only while
 * the recent-hits option is on.
 */
#include "generator/RowRules.h"

#include <algorithm>

#include "form/CalculationOptions.h"

namespace zw {

namespace {

enum : int {
    kAccepted = 0,
    kOverlap = 1,
    kForcedPair = 2,
    kNoThreeInARow = 3,
    kCrossSum = 4,
    kLastDraw = 5,
    kSecondLastDraw = 6,
    kThirdLastDraw = 7,
    kEvenNumbers = 8,
    kOddNumbers = 9,
    kRecentHits = 10,
    kSecondRecentHits = 11,
    kNeverHighWin = 12,
    kPrimes = 13,
};

bool OverlapFails(TForm1& form, const RuleInput& in) {
    // With no settled row yet, the overlap rule always passes.
    if (in.rowsDone <= 0)
        return false;
    const CalculationOptions options(form);
    // These start above and below any possible count of 0..6, so the first settled row sets both.
    int minOv = 7;
    int maxOv = -1;
    const bool eachRow = options.SharedBoundsForEveryRow();
    for (int r = 1; r <= in.rowsDone; ++r) {
        // Counted afresh for every settled row.
        const int c = Common(in.Row, &in.Rows[static_cast<std::size_t>(r)][1], 6);
        // Gewinn is left holding the count of the last row tested, or of the row that broke the
        // bound.
        form.Gewinn = c;
        if (eachRow && (c > options.MostShared() || c < options.LeastShared()))
            return true;
        minOv = std::min(minOv, c);
        maxOv = std::max(maxOv, c);
    }
    // Without the every-row test, the bounds apply to the extremes. With MostShared 2 and counts 3
    // and 4, minOv is 3, so the row fails because every settled row shares too many. Counts 1 and
    // 4 pass.
    if (options.LimitMostShared() && minOv > options.MostShared())
        return true;
    if (options.RequireLeastShared() && maxOv < options.LeastShared())
        return true;
    return false;
}

// Rules 5 to 7: too many numbers of one of the last draws.
bool TooCloseToDraw(TForm1& form, const RuleInput& in, const DrawNumbers& draw, int drawsBack,
                    int places) {
    const CalculationOptions options(form);
    // A limit of 0 or less skips this rule. For a limit of 0, Removals in the pool builder takes
    // that draw's numbers out of the pool instead.
    if (!options.LimitSharedWithDraw(drawsBack) || options.SharedWithDrawLimit(drawsBack) <= 0)
        return false;
    form.Gewinn = Common(in.Row, &draw[1], places);
    return form.Gewinn > options.SharedWithDrawLimit(drawsBack);
}

int CountEven(const TipRow& row) {
    int even = 0;
    for (int i = 1; i <= 6; ++i)
        even += row[static_cast<std::size_t>(i)] % 2 == 0 ? 1 : 0;
    return even;
}

}  // namespace

int Common(const TipRow& row, const int* other, int places) {
    int shared = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j < places; ++j)
            if (row[static_cast<std::size_t>(i)] == other[j])
                ++shared;
    return shared;
}

int FirstFailedRule(TForm1& form, const RuleInput& in, const RowRuleCalls& calls) {
    const TipRow& row = in.Row;
    const CalculationOptions options(form);
    // With 7 places, each draw's bonus number is compared too, in rules 5 to 7 and in the
    // recent-hits tests.
    const int places = options.BonusCountsAsHit() ? 7 : 6;  // M: the bonus counts as a hit

    if (OverlapFails(form, in))
        return kOverlap;

    if (options.ForcePair()) {
        bool pair = false;
        // The row is ascending, so two consecutive numbers can only sit at neighbouring places i
        // and i + 1.
        for (int i = 1; i <= 5; ++i)
            pair = pair || row[i] + 1 == row[i + 1];
        if (!pair)
            return kForcedPair;
    }
    if (options.NoThreeInARow()) {
        // i goes up to 4 so that i + 2 stays within place 6.
        for (int i = 1; i <= 4; ++i)
            if (row[i] + 1 == row[i + 1] && row[i + 1] + 1 == row[i + 2])
                return kNoThreeInARow;
    }
    if (in.sum < options.SmallestSum() || in.sum > options.LargestSum())
        return kCrossSum;

    if (TooCloseToDraw(form, in, in.Last, 1, places))
        return kLastDraw;
    if (TooCloseToDraw(form, in, in.SecondLast, 2, places))
        return kSecondLastDraw;
    if (TooCloseToDraw(form, in, in.ThirdLast, 3, places))
        return kThirdLastDraw;

    const int even = CountEven(row);
    if (options.RequireEven() && even < options.LeastEven())
        return kEvenNumbers;
    // The odd count is 6 minus the even count, since all six places hold numbers.
    if (options.RequireOdd() && 6 - even < options.LeastOdd())
        return kOddNumbers;

    // The history rules are tested only while "Tipp ergibt keine" is on.
    if (!options.RecentHitsRule())
        return kAccepted;
    // The first history test is always applied once the rule is on. The second needs its own
    // option as well.
    if (!calls.dreierodervierer(form, row, places, options.RecentHits(), options.RecentDraws()))
        return kRecentHits;
    if (options.SecondRecentHitsRule() &&
        !calls.dreierodervierer(form, row, places, options.SecondRecentHits(),
                                options.SecondRecentDraws()))
        return kSecondRecentHits;
    if (options.NoHighWinInHistory() && !calls.Secheroderfuenfer(form, row))
        return kNeverHighWin;
    if (options.RequirePrimes() && calls.primzahlen(row) < options.LeastPrimes())
        return kPrimes;
    return kAccepted;
}

}  // namespace zw
