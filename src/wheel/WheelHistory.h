#pragma once
// A wheel replayed against past draws: what its rows would have won at the fixed prizes.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "draws/Ziehung.h"
#include "wheel/Numbers.h"

namespace zw::wheel {

struct PastDraw {
    Mask numbers = 0;  // the six main numbers
    int bonus = 0;
};

// A stored draw as the replay takes it; nothing for a damaged record (not six numbers 1..59).
std::optional<PastDraw> PastDrawOf(const TZiehung& draw);

// The prize classes, best first.
enum class PrizeClass { Six, FivePlusBonus, Five, Four, Three, Two };
constexpr int kPrizeClasses = 6;
const char* PrizeClassName(PrizeClass c);  // "6", "5+B", "5", "4", "3", "2"

constexpr int kRowPriceGbp = 2;
// The fixed prizes in pounds; the jackpot (6) is shared and not fixed, 2 is a free Lucky Dip.
constexpr std::array<std::int64_t, kPrizeClasses> kFixedPrizeGbp = {0,   1'000'000, 1'750,
                                                                    140, 30,        0};

struct WheelReplay {
    std::int64_t draws = 0;
    std::array<std::int64_t, kPrizeClasses> wins{};  // winning rows per class
    std::int64_t costGbp = 0;
    std::int64_t prizeGbp = 0;  // fixed prizes only
    std::int64_t luckyDips = 0;
};

// The class a row wins in a draw, if any.
bool RowWins(Mask row, const PastDraw& draw, PrizeClass& won);
WheelReplay ReplayWheel(const std::vector<Mask>& rows, const std::vector<PastDraw>& draws);

}  // namespace zw::wheel
