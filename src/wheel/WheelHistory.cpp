/*
 * Turns stored draws into PastDraw values and scores wheel rows against them. For each draw,
 * ReplayWheel takes the game's numbers, prize table and row price by date, skips rows the game
 * could not hold, charges the rest and counts each row's prize class through RowWins. Hits count
 * in every draw, but prizes only where a prize table exists.
 */
#include "wheel/WheelHistory.h"

#include "draws/DrawSnapshot.h"
#include "lotto/Eras.h"

namespace zw::wheel {

namespace {

// The numbers 1..balls.
Mask GameNumbers(int balls) {
    // Sets bits 1..balls: balls 49 gives 49 ones moved up by one place.
    return balls >= kHighestNumber ? kAllNumbers : ((Mask{1} << balls) - 1) << 1;
}

}  // namespace

std::optional<PastDraw> PastDrawOf(const TZiehung& draw) {
    const Mask game = GameNumbers(lotto::EraOf(draw.Datum).balls);
    // Numbers outside the game of the draw's era are dropped, so such a record has fewer than six
    // and yields nothing.
    const Mask numbers = NumberMask(draw.Zahlen.data(), kRowSize) & game;
    if (Count(numbers) != kRowSize)
        return std::nullopt;
    return PastDraw{numbers, draw.bonus(), draw.Datum};
}

double DefaultReplayStart() {
    return lotto::CurrentEra().firstDraw;
}

// won is written only when a class is found; the return says whether it was.
bool RowWins(Mask row, const PastDraw& draw, PrizeClass& won) {
    const auto prizeClass =
        lotto::ClassOf(lotto::Matches(row, draw.numbers), (row & Bit(draw.bonus)) != 0);
    if (prizeClass)
        won = *prizeClass;
    return prizeClass.has_value();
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
            // pricedFrom is the date of the first priced draw in the order given.
            if (!replay.pricedFrom)
                replay.pricedFrom = draw.date;
        } else {
            ++replay.unpricedDraws;
        }
        for (Mask row : rows) {
            // A row holding a number its game lacked is counted once per such draw and neither
            // charged nor scored.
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
            // Wins of unpriced draws count in wins only, not in pricedWins or any prize.
            if (!prizes)
                continue;
            ++replay.pricedWins[k];
            const std::int64_t prize = lotto::FixedPrizeGbp(*prizes, won);
            replay.prizeByClassGbp[k] += prize;
            replay.prizeGbp += prize;
            if (won == PrizeClass::Two && prizes->luckyDipForTwo)
                ++replay.luckyDips;
        }
    }
    // Pence are summed first and then divided, dropping any remainder: 250 pence give 2.
    replay.costGbp = (costPence + unpricedPence) / 100;
    replay.pricedCostGbp = costPence / 100;
    return replay;
}

}  // namespace zw::wheel
