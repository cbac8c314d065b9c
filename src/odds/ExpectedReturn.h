#pragma once
// What rows are worth in pounds per draw. Every row has the same chances, so the fixed prizes
// give every row the same expected value; only the jackpot share depends on how many others
// play the same row.
#include <cstdint>
#include <optional>
#include <span>

namespace zw::odds {

struct Jackpot {
    double gbp = 0;
    std::uint64_t rowsSold = 0;  // all rows of the draw, ours included
};

struct ReturnFigures {
    double costGbp = 0;
    // The free Lucky Dip is a random row of the next draw, so it is worth what a row is worth:
    // the fixed point v = cash + jackpot share + P(2) * v.
    double luckyDipValueGbp = 0;
    double expectedReturnGbp = 0;           // cash prizes, Lucky Dips and the jackpot share
    std::optional<double> jackpotShareGbp;  // the jackpot's part of it, when a jackpot is given
};

// The expected return of one random row from the fixed cash prizes alone (0.5215 GBP).
double CashValuePerRow();

// What a jackpot brings a winning row that `popularity` times as many others play as an average
// row, on average over the others who win with it: J * (1 - e^-lambda) / lambda with lambda =
// popularity * sold / 45,057,474 (Poisson).
double JackpotPerWinner(const Jackpot& jackpot, double popularity);

// The expected jackpot share of one row that `popularity` times as many others play as an
// average row: with lambda = popularity * sold / 45,057,474 other winners expected (Poisson),
// a winner gets J * (1 - e^-lambda) / lambda on average.
double JackpotSharePerRow(const Jackpot& jackpot, double popularity);

// One popularity factor per row (1 for a row nobody favours).
ReturnFigures ExpectedReturn(std::span<const double> popularity,
                             const std::optional<Jackpot>& jackpot);

}  // namespace zw::odds
