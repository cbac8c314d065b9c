#include "wheel/GreedyRows.h"

namespace zw::wheel {

Mask GreedyRow(const HoleCounts& counts, const SearchSpace& s, Mask hole, Random& random) {
    Mask row = 0;
    for (int i = 0; i < s.t; ++i) {
        row |= Bit(Lowest(hole));
        hole &= hole - 1;
    }
    while (Count(row) < s.m) {
        int bestGain = -1, best = -1;
        std::uint64_t ties = 0;
        for (Mask rest = counts.all() & ~row; rest; rest &= rest - 1) {
            const int y = Lowest(rest);
            const int gain = counts.gainOfAdding(row, y);
            if (gain > bestGain) {
                bestGain = gain;
                best = y;
                ties = 1;
            } else if (gain == bestGain && random.below(++ties) == 0) {
                best = y;
            }
        }
        row |= Bit(best);
    }
    return row;
}

void CompleteGreedily(HoleCounts& counts, const SearchSpace& s, std::vector<Mask>& rows,
                      Random& random) {
    while (counts.holes() > 0) {
        const Mask row = GreedyRow(counts, s, counts.randomHole(random), random);
        counts.addRow(row);
        rows.push_back(row);
    }
}

std::vector<Mask> CompletedGreedily(std::vector<Mask> rows, const SearchSpace& s, Random& random) {
    HoleCounts counts(s);
    for (Mask row : rows)
        counts.addRow(row);
    CompleteGreedily(counts, s, rows, random);
    return rows;
}

}  // namespace zw::wheel
