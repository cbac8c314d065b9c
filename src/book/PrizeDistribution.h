#pragma once
// What fixed prizes rows can win, as an exact distribution: per draw by walking every draw that
// touches the rows, and over many draws by convolution. No simulation: the share of players who
// would have won less with the same rows and draws is a sum of exact probabilities.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "lotto/Eras.h"
#include "odds/Rows.h"

namespace zw::book {

// Pairs (pounds won in fixed prizes, outcomes), ascending by pounds, over all 2,388,046,122
// outcomes of one draw (six numbers and the bonus ball).
using CashDistribution = std::vector<std::pair<std::int64_t, std::uint64_t>>;

// The fixed prizes the rows win together in one draw with these prizes. The draw is walked only
// through its numbers among those of the rows; the rest of the draw is counted, not visited.
CashDistribution CashPerDraw(std::span<const odds::RowMask> rows, const lotto::PrizePeriod& prizes);

// Independent draws: each distribution played `draws` times.
struct PlayedDistribution {
    const CashDistribution* perDraw = nullptr;
    std::int64_t draws = 0;
};

// The chance that the sum over all played draws is below `wonGbp`, and that it equals it.
struct ShareOfPlayers {
    double below = 0;
    double equal = 0;
};
// Adding draw by draw costs the grid's cells times the kernel's entries per draw; beyond
// `mostDirectSteps` such steps a play is raised to its power by the fast Fourier transform
// instead (a big win makes a grid of a hundred thousand cells).
inline constexpr double kMostDirectSteps = 3e8;
ShareOfPlayers ShareAround(std::span<const PlayedDistribution> plays, std::int64_t wonGbp,
                           double mostDirectSteps = kMostDirectSteps);

}  // namespace zw::book
