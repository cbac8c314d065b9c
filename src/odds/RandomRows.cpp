#include "odds/RandomRows.h"

namespace zw::odds {

double ChanceNoneAmong(std::uint64_t winning, std::uint64_t rows) {
    if (winning + rows > kDraws)
        return 0;
    // C(N - w, R) / C(N, R) = prod_{i < R} (N - w - i) / (N - i)
    long double chance = 1;
    for (std::uint64_t i = 0; i < rows; ++i)
        chance *=
            static_cast<long double>(kDraws - winning - i) / static_cast<long double>(kDraws - i);
    return static_cast<double>(chance);
}

RandomRowChances RandomRows(std::uint64_t rows) {
    RandomRowChances chances;
    // Rows winning this class or a better one, for one outcome.
    std::uint64_t thisOrBetter = 0;
    double noneBetter = 1;
    for (const PrizeClassInfo& info : PrizeTable()) {
        const int k = Index(info.prizeClass);
        chances.atLeastOne[k] = 1 - ChanceNoneAmong(info.winningDrawsPerRow, rows);
        thisOrBetter += info.winningDrawsPerRow;
        const double noneThisOrBetter = ChanceNoneAmong(thisOrBetter, rows);
        chances.best[k] = noneBetter - noneThisOrBetter;
        noneBetter = noneThisOrBetter;
        if (info.prizeClass == PrizeClass::Three)
            chances.anyCash = 1 - noneThisOrBetter;
    }
    chances.anyPrize = 1 - noneBetter;
    return chances;
}

}  // namespace zw::odds
