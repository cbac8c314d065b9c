#pragma once
// A wheel replayed against past draws: what its rows would have won at the fixed prizes. Each draw
// counts in its own game: a row with a number its game did not have was not playable there and is
// not scored; draws before the oldest prize table the program knows are counted for hits only,
// never priced with later prizes; each priced draw costs the row price of its date.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "draws/Ziehung.h"
#include "lotto/Prizes.h"
#include "wheel/Numbers.h"

namespace zw::wheel {

struct PastDraw {
    Mask numbers = 0;  // the six main numbers
    int bonus = 0;
    double date = 0;  // the draw file's date
};

// A stored draw as the replay takes it; nothing for a damaged record (not six numbers of its game).
std::optional<PastDraw> PastDrawOf(const TZiehung& draw);

// The game's prize classes, best first, and their names.
using lotto::kPrizeClasses;
using lotto::PrizeClass;
using lotto::PrizeClassName;

struct WheelReplay {
    std::int64_t draws = 0;
    std::array<std::int64_t, kPrizeClasses> wins{};  // winning rows per class, in every draw
    // The draws priced with a prize table of their own date, from the first of them on.
    std::int64_t pricedDraws = 0;
    std::optional<double> pricedFrom;
    std::int64_t unpricedDraws = 0;  // before the oldest prize table: counted for hits only
    std::array<std::int64_t, kPrizeClasses> pricedWins{};
    std::int64_t costGbp = 0;        // every draw at the row price of its date
    std::int64_t pricedCostGbp = 0;  // the priced draws alone
    std::int64_t prizeGbp = 0;       // fixed prizes of the priced draws only
    std::array<std::int64_t, kPrizeClasses> prizeByClassGbp{};
    std::int64_t luckyDips = 0;
    std::int64_t unplayableRows = 0;  // rows of a draw whose game lacked one of their numbers
};

// The class a row wins in a draw, if any.
bool RowWins(Mask row, const PastDraw& draw, PrizeClass& won);
WheelReplay ReplayWheel(const std::vector<Mask>& rows, const std::vector<PastDraw>& draws);

// The first draw date of the game played now: where a look-back starts unless told otherwise.
double DefaultReplayStart();

}  // namespace zw::wheel
