#pragma once
// Rows that many players choose, and so share a jackpot with many others. No per-row sales are
// published; a note names the pattern and its evidence, and a rough factor (how many times as
// often as an average row it is assumed to be played) lowers the jackpot share.
#include <optional>
#include <string_view>
#include <vector>

#include "odds/Rows.h"

namespace zw::odds {

enum class PopularReason {
    Birthdays,         // all six numbers at most 31
    EvenSteps,         // an arithmetic sequence: lines, columns, diagonals, multiples
    FamousRow,         // a row known from the press
    LastDrawRepeated,  // the last draw's six numbers
    PublishedWheel,    // one of the 27 rows published in 2023 as a "2 if 6" wheel
};

// The rows known from the press, each for what it is known for.
enum class FamousRow {
    OneToSix,              // 1-2-3-4-5-6
    ManyWinners1995,       // 14.1.1995: 133 winners instead of about 5
    MostPlayed2020,        // the operator's most played row (2020)
    SecondMostPlayed2020,  // the operator's second most played row (2020)
    LostNumbers,           // the numbers of the television series "Lost"
    SlipDiagonal,          // a diagonal of the slip, played 4,004 times in one draw
};

struct PopularityNote {
    std::vector<PopularReason> reasons;
    FamousRow famousRow = FamousRow::OneToSix;  // for FamousRow: which one
    int step = 0;                               // for EvenSteps: the difference between neighbours
    double factor = 1;                          // the largest factor of the reasons; 1 for none
};

// `lastDraw` is the six main numbers of the latest stored draw, if any.
PopularityNote Popularity(RowMask row, std::optional<RowMask> lastDraw);

// The 27 rows that guarantee "2 if 6" on all 59 numbers, as the press published them in 2023
// (Cushing and Stewart). The wheels build the same rows from their plan; a test keeps the two
// equal.
const std::vector<RowMask>& PublishedTwoIfSixRows();

// The factor assumed for one reason.
double PopularityFactor(PopularReason reason);

// A stable name of each reason, for programs that read the command line's JSON.
std::string_view PopularReasonKey(PopularReason reason);

}  // namespace zw::odds
