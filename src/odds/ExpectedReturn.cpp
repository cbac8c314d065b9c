/*
 * Expected winnings of a set of rows: fixed cash prizes weighted by their chances, a free Lucky
 * Dip valued as a row of its own, and a jackpot share that shrinks as more sold rows are expected
 * to share it.
 */
#include "odds/ExpectedReturn.h"

#include <cmath>

#include "odds/PrizeTable.h"

namespace zw::odds {

namespace {

double ChanceOfRow(PrizeClass prizeClass) {
    return static_cast<double>(Info(prizeClass).winningDrawsPerRow) / static_cast<double>(kDraws);
}

}  // namespace

double CashValuePerRow() {
    double value = 0;
    for (const PrizeClassInfo& info : PrizeTable())
        if (info.prizeGbp)
            value += ChanceOfRow(info.prizeClass) * *info.prizeGbp;
    return value;
}

double JackpotPerWinner(const Jackpot& jackpot, double popularity) {
    const double lambda =
        popularity * static_cast<double>(jackpot.rowsSold) / static_cast<double>(kDraws);
    // (1 - e^-lambda) / lambda, which tends to 1 for few rows sold
    const double sharing = lambda < 1e-12 ? 1.0 : -std::expm1(-lambda) / lambda;
    return jackpot.gbp * sharing;
}

double JackpotSharePerRow(const Jackpot& jackpot, double popularity) {
    return ChanceOfRow(PrizeClass::Six) * JackpotPerWinner(jackpot, popularity);
}

ReturnFigures ExpectedReturn(std::span<const double> popularity,
                             const std::optional<Jackpot>& jackpot) {
    ReturnFigures figures;
    const double rows = static_cast<double>(popularity.size());
    figures.costGbp = rows * lotto::CurrentRowPriceGbp();
    const double cash = CashValuePerRow();
    const double luckyDipJackpot = jackpot ? JackpotSharePerRow(*jackpot, 1.0) : 0.0;
    const double chanceOfTwo = ChanceOfRow(PrizeClass::Two);
    // A Lucky Dip row wins cash and jackpot, and with the chance of two another Lucky Dip: V =
    // cash + J + p*V, so V = (cash + J)/(1 - p); popularity 1.0 counts its random numbers as
    // average.
    figures.luckyDipValueGbp = (cash + luckyDipJackpot) / (1 - chanceOfTwo);
    double jackpotShare = 0;
    if (jackpot)
        for (const double factor : popularity)
            jackpotShare += JackpotSharePerRow(*jackpot, factor);
    figures.expectedReturnGbp =
        rows * (cash + chanceOfTwo * figures.luckyDipValueGbp) + jackpotShare;
    if (jackpot)
        figures.jackpotShareGbp = jackpotShare;
    return figures;
}

}  // namespace zw::odds
