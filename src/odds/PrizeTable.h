#pragma once
// The UK Lotto prize classes and what one row wins in each. The table is compiled in; a test
// holds it against the published CSV.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lotto/Eras.h"

namespace zw::odds {

// From the best class down; the order of every per-class array of this library.
enum class PrizeClass { Six, FivePlusBonus, Five, Four, Three, Two };
inline constexpr int kPrizeClasses = 6;

enum class PrizeKind { Jackpot, Cash, LuckyDip };

struct PrizeClassInfo {
    PrizeClass prizeClass;
    std::string_view name;  // "6", "5+B", "5", "4", "3", "2"
    int mainMatches;
    bool bonusNeeded;
    // Of all 45,057,474 draws (per bonus ball), how many a single row wins in this class.
    std::uint64_t winningDrawsPerRow;
    PrizeKind kind;
    std::optional<int> prizeGbp;  // fixed cash prizes only
};

inline constexpr std::uint64_t kDraws = 45'057'474;  // C(59, 6)
inline constexpr std::uint64_t kBonusBalls = 53;     // the balls left after six are drawn
inline constexpr std::uint64_t kOutcomes = kDraws * kBonusBalls;
// Today's price of a row, from the game's history.
inline constexpr double kRowPriceGbp = lotto::kRowPrices.back().pence / 100.0;

const std::array<PrizeClassInfo, kPrizeClasses>& PrizeTable();
const PrizeClassInfo& Info(PrizeClass prizeClass);
inline constexpr int Index(PrizeClass prizeClass) {
    return static_cast<int>(prizeClass);
}

// The outcomes (draw and bonus ball) in which one given row wins this class.
std::uint64_t OutcomesPerRow(PrizeClass prizeClass);

}  // namespace zw::odds
