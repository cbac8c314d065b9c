#include "odds/PrizeTable.h"

namespace zw::odds {

namespace {

// Today's fixed prize of a class, from the game's history.
std::optional<int> prizeNow(PrizeClass prizeClass) {
    const auto& prize = lotto::kPrizePeriods.back().fixedPrizeGbp[Index(prizeClass)];
    return prize ? std::optional<int>(static_cast<int>(*prize)) : std::nullopt;
}

}  // namespace

const std::array<PrizeClassInfo, kPrizeClasses>& PrizeTable() {
    using C = PrizeClass;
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

std::uint64_t OutcomesPerRow(PrizeClass prizeClass) {
    return Info(prizeClass).winningDrawsPerRow * kBonusBalls;
}

}  // namespace zw::odds
