#include "wheel/WheelHistory.h"

#include "draws/DrawSnapshot.h"
#include "lotto/Eras.h"

namespace zw::wheel {

namespace {

// The numbers 1..balls.
Mask GameNumbers(int balls) {
    return balls >= kHighestNumber ? kAllNumbers : ((Mask{1} << balls) - 1) << 1;
}

}  // namespace

std::optional<PastDraw> PastDrawOf(const TZiehung& draw) {
    const Mask game = GameNumbers(lotto::EraOf(draw.Datum).balls);
    const Mask numbers = NumberMask(draw.Zahlen.data(), kRowSize) & game;
    if (Count(numbers) != kRowSize)
        return std::nullopt;
    return PastDraw{numbers, draw.bonus(), draw.Datum};
}

double DefaultReplayStart() {
    return lotto::CurrentEra().firstDraw;
}

std::int64_t FixedPrizeGbp(PrizeClass c, double date) {
    const lotto::PrizePeriod* prizes = lotto::PrizesAt(date);
    if (!prizes)
        return 0;
    return prizes->fixedPrizeGbp[static_cast<std::size_t>(c)].value_or(0);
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
    std::int64_t costPence = 0;
    std::int64_t unpricedPence = 0;
    for (const PastDraw& draw : draws) {
        const Mask game = GameNumbers(lotto::EraOf(draw.date).balls);
        const lotto::PrizePeriod* prizes = lotto::PrizesAt(draw.date);
        const std::int64_t price = lotto::RowPricePence(draw.date);
        if (prizes) {
            ++replay.pricedDraws;
            if (!replay.pricedFrom)
                replay.pricedFrom = draw.date;
        } else {
            ++replay.unpricedDraws;
        }
        for (Mask row : rows) {
            if ((row & ~game) != 0) {
                ++replay.unplayableRows;
                continue;
            }
            (prizes ? costPence : unpricedPence) += price;
            PrizeClass won;
            if (!RowWins(row, draw, won))
                continue;
            const auto k = static_cast<std::size_t>(won);
            ++replay.wins[k];
            if (!prizes)
                continue;
            ++replay.pricedWins[k];
            replay.prizeByClassGbp[k] += prizes->fixedPrizeGbp[k].value_or(0);
            replay.prizeGbp += prizes->fixedPrizeGbp[k].value_or(0);
            if (won == PrizeClass::Two && prizes->luckyDipForTwo)
                ++replay.luckyDips;
        }
    }
    replay.costGbp = (costPence + unpricedPence) / 100;
    replay.pricedCostGbp = costPence / 100;
    return replay;
}

}  // namespace zw::wheel
