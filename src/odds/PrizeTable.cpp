#include "odds/PrizeTable.h"

namespace zw::odds {

const std::array<PrizeClassInfo, kPrizeClasses>& PrizeTable() {
    static const std::array<PrizeClassInfo, kPrizeClasses> table = {{
        {PrizeClass::Six, "6", 6, false, 1, PrizeKind::Jackpot, std::nullopt},
        {PrizeClass::FivePlusBonus, "5+B", 5, true, 6, PrizeKind::Cash, 1'000'000},
        {PrizeClass::Five, "5", 5, false, 312, PrizeKind::Cash, 1750},
        {PrizeClass::Four, "4", 4, false, 20'670, PrizeKind::Cash, 140},
        {PrizeClass::Three, "3", 3, false, 468'520, PrizeKind::Cash, 30},
        {PrizeClass::Two, "2", 2, false, 4'392'375, PrizeKind::LuckyDip, std::nullopt},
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
