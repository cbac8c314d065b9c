#pragma once
// Rows that many players choose, and so share a jackpot with many others. No per-row sales are
// published; a note names the pattern and its evidence, and a rough factor (how many times as
// often as an average row it is assumed to be played) lowers the jackpot share.
#include <optional>
#include <string>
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

// The reason of the published wheel's rows, in German.
inline constexpr const char* kPublishedWheelReason =
    "eine der 27 Reihen, die 2023 als Garantie für \"2 Richtige\" veröffentlicht wurden";

struct PopularityNote {
    std::vector<PopularReason> reasons;
    std::string famousAs;  // for FamousRow: what it is known for
    int step = 0;          // for EvenSteps: the difference between neighbours
    double factor = 1;     // the largest factor of the reasons; 1 for none
};

// `lastDraw` is the six main numbers of the latest stored draw, if any.
PopularityNote Popularity(RowMask row, std::optional<RowMask> lastDraw);

// The 27 rows that guarantee "2 if 6" on all 59 numbers, as the press published them in 2023
// (Cushing and Stewart). The wheels build the same rows from their plan; a test keeps the two
// equal.
const std::vector<RowMask>& PublishedTwoIfSixRows();

// The factor assumed for one reason.
double PopularityFactor(PopularReason reason);

// The reason in words, e.g. "alle sechs Zahlen höchstens 31 (Geburtstage)".
std::string ReasonText(PopularReason reason, const PopularityNote& note);

}  // namespace zw::odds
