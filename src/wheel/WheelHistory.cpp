#include "wheel/WheelHistory.h"

#include "draws/DrawSnapshot.h"

namespace zw::wheel {

std::optional<PastDraw> PastDrawOf(const TZiehung& draw) {
    const Mask numbers = NumberMask(draw.Zahlen.data(), kRowSize) & kAllNumbers;
    if (Count(numbers) != kRowSize)
        return std::nullopt;
    return PastDraw{numbers, draw.bonus()};
}

const char* PrizeClassName(PrizeClass c) {
    static const char* const names[kPrizeClasses] = {"6", "5+B", "5", "4", "3", "2"};
    return names[static_cast<int>(c)];
}

bool RowWins(Mask row, const PastDraw& draw, PrizeClass& won) {
    switch (Count(row & draw.numbers)) {
        case 6:
            won = PrizeClass::Six;
            return true;
        case 5:
            won = (row & Bit(draw.bonus)) ? PrizeClass::FivePlusBonus : PrizeClass::Five;
            return true;
        case 4:
            won = PrizeClass::Four;
            return true;
        case 3:
            won = PrizeClass::Three;
            return true;
        case 2:
            won = PrizeClass::Two;
            return true;
        default:
            return false;
    }
}

WheelReplay ReplayWheel(const std::vector<Mask>& rows, const std::vector<PastDraw>& draws) {
    WheelReplay replay;
    replay.draws = static_cast<std::int64_t>(draws.size());
    for (const PastDraw& draw : draws)
        for (Mask row : rows) {
            PrizeClass won;
            if (RowWins(row, draw, won))
                ++replay.wins[static_cast<std::size_t>(won)];
        }
    replay.costGbp = replay.draws * static_cast<std::int64_t>(rows.size()) * kRowPriceGbp;
    for (int c = 0; c < kPrizeClasses; ++c)
        replay.prizeGbp +=
            replay.wins[static_cast<std::size_t>(c)] * kFixedPrizeGbp[static_cast<std::size_t>(c)];
    replay.luckyDips = replay.wins[static_cast<std::size_t>(PrizeClass::Two)];
    return replay;
}

}  // namespace zw::wheel
