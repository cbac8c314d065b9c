#include "generator/RowRules.h"

#include <algorithm>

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
    if (in.rowsDone <= 0)
        return false;
    int minOv = 7;
    int maxOv = -1;
    const bool eachRow = form.Checked(27);
    for (int r = 1; r <= in.rowsDone; ++r) {
        // Counted afresh for every settled row.
        const int c = Common(in.Row, &in.Rows[static_cast<std::size_t>(r)][1], 6);
        form.Gewinn = c;
        if (eachRow && (c > form.Pos(3) || c < form.Pos(9)))
            return true;
        minOv = std::min(minOv, c);
        maxOv = std::max(maxOv, c);
    }
    if (form.Checked(3) && minOv > form.Pos(3))
        return true;
    if (form.Checked(24) && maxOv < form.Pos(9))
        return true;
    return false;
}

// Rules 5 to 7: too many numbers of one of the last draws.
bool TooCloseToDraw(TForm1& form, const RuleInput& in, const DrawNumbers& draw, int checkBox,
                    int upDown, int places) {
    if (!form.Checked(checkBox) || form.Pos(upDown) <= 0)
        return false;
    form.Gewinn = Common(in.Row, &draw[1], places);
    return form.Gewinn > form.Pos(upDown);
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
    const int places = form.Checked(35) ? 7 : 6;  // M: the bonus counts as a hit

    if (OverlapFails(form, in))
        return kOverlap;

    if (form.Checked(8)) {
        bool pair = false;
        for (int i = 1; i <= 5; ++i)
            pair = pair || row[i] + 1 == row[i + 1];
        if (!pair)
            return kForcedPair;
    }
    if (form.Checked(18)) {
        for (int i = 1; i <= 4; ++i)
            if (row[i] + 1 == row[i + 1] && row[i + 1] + 1 == row[i + 2])
                return kNoThreeInARow;
    }
    if (in.sum < form.Pos(1) || in.sum > form.Pos(2))
        return kCrossSum;

    if (TooCloseToDraw(form, in, in.Last, 4, 4, places))
        return kLastDraw;
    if (TooCloseToDraw(form, in, in.SecondLast, 5, 5, places))
        return kSecondLastDraw;
    if (TooCloseToDraw(form, in, in.ThirdLast, 23, 11, places))
        return kThirdLastDraw;

    const int even = CountEven(row);
    if (form.Checked(25) && even < form.Pos(15))
        return kEvenNumbers;
    if (form.Checked(26) && 6 - even < form.Pos(16))
        return kOddNumbers;

    // The history rules are tested only while "Tipp ergibt keine" is on.
    if (!form.Checked(28))
        return kAccepted;
    if (!calls.dreierodervierer(form, row, places, form.Pos(17), form.Pos(18)))
        return kRecentHits;
    if (form.Checked(34) && !calls.dreierodervierer(form, row, places, form.Pos(20), form.Pos(21)))
        return kSecondRecentHits;
    if (form.Checked(9) && !calls.Secheroderfuenfer(form, row))
        return kNeverHighWin;
    if (form.Checked(22) && calls.primzahlen(row) < form.Pos(10))
        return kPrimes;
    return kAccepted;
}

}  // namespace zw
