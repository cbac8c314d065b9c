#pragma once
// What one row wins in each prize class of today's game: the matches a class needs, how many of
// all draws give it, and today's fixed prize from the game's history. Compiled in; a test holds
// it against the published prize CSV.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lotto/PrizeClass.h"

namespace zw::lotto {

enum class PrizeKind { Jackpot, Cash, LuckyDip };

struct PrizeClassInfo {
    PrizeClass prizeClass;
    std::string_view name;  // "6", "5+B", "5", "4", "3", "2": the published names, never translated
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

const std::array<PrizeClassInfo, kPrizeClasses>& PrizeTable();
const PrizeClassInfo& Info(PrizeClass prizeClass);
// "5+B"
std::string_view PrizeClassName(PrizeClass prizeClass);

// The outcomes (draw and bonus ball) in which one given row wins this class.
std::uint64_t OutcomesPerRow(PrizeClass prizeClass);

// The class a row of six numbers wins with `matches` of the six drawn, `bonus` telling whether it
// holds the bonus ball; nothing below two matches.
std::optional<PrizeClass> ClassOf(int matches, bool bonus);

// Today's price of a row in pounds, from the game's history.
double CurrentRowPriceGbp();

}  // namespace zw::lotto
