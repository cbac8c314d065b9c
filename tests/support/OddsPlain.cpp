#include "support/OddsPlain.h"

namespace zw::odds {

namespace {

// The class one row wins with this draw and bonus ball, or -1.
int classOf(RowMask row, RowMask draw, int bonus) {
    switch (Matches(row, draw)) {
        case 6:
            return Index(PrizeClass::Six);
        case 5:
            return (row & NumberBit(bonus)) != 0 ? Index(PrizeClass::FivePlusBonus)
                                                 : Index(PrizeClass::Five);
        case 4:
            return Index(PrizeClass::Four);
        case 3:
            return Index(PrizeClass::Three);
        case 2:
            return Index(PrizeClass::Two);
        default:
            return -1;
    }
}

}  // namespace

OutcomeCounts CountOutcomesPlain(std::span<const RowMask> rows) {
    OutcomeCounts counts;
    counts.rows = rows.size();
    int n[6];
    for (n[0] = 1; n[0] <= 54; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 55; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 56; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 57; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 58; ++n[4])
                        for (n[5] = n[4] + 1; n[5] <= 59; ++n[5]) {
                            RowMask draw = 0;
                            for (const int x : n)
                                draw |= NumberBit(x);
                            // Only rows with five matches care about the bonus ball: count the
                            // draw once without them, and go through the balls only when needed.
                            int best = -1;
                            bool won[kPrizeClasses] = {};
                            bool anyFive = false;
                            for (const RowMask row : rows) {
                                const int m = Matches(row, draw);
                                anyFive = anyFive || m == 5;
                                const int k = classOf(row, draw, 0);
                                if (k < 0)
                                    continue;
                                won[k] = true;
                                counts.winningRows[k] += kBonusBalls;
                                if (best < 0 || k < best)
                                    best = k;
                            }
                            if (!anyFive) {
                                for (int k = 0; k < kPrizeClasses; ++k)
                                    counts.atLeastOne[k] += won[k] ? kBonusBalls : 0;
                                if (best >= 0)
                                    counts.best[best] += kBonusBalls;
                                else
                                    counts.noPrize += kBonusBalls;
                                continue;
                            }
                            for (int bonus = 1; bonus <= 59; ++bonus) {
                                if (draw & NumberBit(bonus))
                                    continue;
                                int bestHere = -1;
                                bool wonHere[kPrizeClasses] = {};
                                for (const RowMask row : rows) {
                                    const int k = classOf(row, draw, bonus);
                                    if (k < 0)
                                        continue;
                                    wonHere[k] = true;
                                    if (bestHere < 0 || k < bestHere)
                                        bestHere = k;
                                }
                                for (int k = 0; k < kPrizeClasses; ++k)
                                    counts.atLeastOne[k] += wonHere[k] ? 1 : 0;
                                if (bestHere >= 0)
                                    ++counts.best[bestHere];
                                else
                                    ++counts.noPrize;
                            }
                        }
    // Rows with five matches were counted above as "5" for all 53 balls; the split of their
    // winning rows between "5 + bonus" (1 ball) and "5" (52) is the same for every such row.
    const std::uint64_t five = counts.winningRows[Index(PrizeClass::Five)] / kBonusBalls;
    counts.winningRows[Index(PrizeClass::FivePlusBonus)] = five;
    counts.winningRows[Index(PrizeClass::Five)] = five * (kBonusBalls - 1);
    return counts;
}

}  // namespace zw::odds
