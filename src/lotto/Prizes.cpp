/*
 * Builds the table of today's prize classes once and answers every class lookup from it; the fixed
 * prizes come from the newest period of kPrizePeriods.
 */
#include "lotto/Prizes.h"

#include "lotto/Eras.h"

namespace zw::lotto {

namespace {

// Today's fixed prize of a class, from the game's history.
std::optional<int> prizeNow(PrizeClass prizeClass) {
    const auto& prize = kPrizePeriods.back().fixedPrizeGbp[Index(prizeClass)];
    return prize ? std::optional<int>(static_cast<int>(*prize)) : std::nullopt;
}

}  // namespace

const std::array<PrizeClassInfo, kPrizeClasses>& PrizeTable() {
    using C = PrizeClass;
    // Built on the first call only; the rows must stay in PrizeClass order, since Info indexes the
    // array by Index(prizeClass).
    static const std::array<PrizeClassInfo, kPrizeClasses> table = {{
        {C::Six, "6", 6, false, 1, PrizeKind::Jackpot, prizeNow(C::Six)},
        {C::FivePlusBonus, "5+B", 5, true, 6, PrizeKind::Cash, prizeNow(C::FivePlusBonus)},
        {C::Five, "5", 5, false, 312, PrizeKind::Cash, prizeNow(C::Five)},
        {C::Four, "4", 4, false, 20'670, PrizeKind::Cash, prizeNow(C::Four)},
        {C::Three, "3", 3, false, 468'520, PrizeKind::Cash, prizeNow(C::Three)},
        {C::Two, "2", 2, false, 4'392'375, PrizeKind::LuckyDip, prizeNow(C::Two)},
    }};
    return table;
}

const PrizeClassInfo& Info(PrizeClass prizeClass) {
    return PrizeTable()[Index(prizeClass)];
}

std::string_view PrizeClassName(PrizeClass prizeClass) {
    return Info(prizeClass).name;
}

std::uint64_t OutcomesPerRow(PrizeClass prizeClass) {
    // winningDrawsPerRow counts per bonus ball, so the count is scaled by the 53 possible bonus
    // balls.
    return Info(prizeClass).winningDrawsPerRow * kBonusBalls;
}

std::optional<PrizeClass> ClassOf(int matches, bool bonus) {
    // Scanned best first: 5 with the bonus stops at 5+B, 5 without it skips 5+B and reaches 5, and
    // 6 wins whatever the bonus.
    for (const PrizeClassInfo& info : PrizeTable())
        if (matches == info.mainMatches && (bonus || !info.bonusNeeded))
            return info.prizeClass;
    return std::nullopt;
}

double CurrentRowPriceGbp() {
    return CurrentRowPricePence() / 100.0;
}

}  // namespace zw::lotto
