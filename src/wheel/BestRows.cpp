// The best rows of a given number: the annealing with that many rows, keeping the state with the
// fewest holes.
#include "wheel/Annealing.h"
#include "wheel/CoverSearch.h"
#include "wheel/GreedyRows.h"

namespace zw::wheel {

SearchResult SearchBestRows(const SearchSpace& space, std::size_t count, Random& random,
                            const SearchLimits& limits) {
    SearchResult result;
    // The greedy rows serve the most p-sets first: its first rows are the start; a complete
    // greedy wheel of fewer rows is filled up with random rows.
    std::vector<Mask> rows = CompletedGreedily({}, space, random);
    while (rows.size() < count)
        rows.push_back(RandomRow(space.n, space.m, random));
    rows.resize(count);
    HoleCounts counts(space);
    for (Mask row : rows)
        counts.addRow(row);
    result.rows = rows;
    std::size_t fewest = counts.holes();
    std::vector<std::size_t> near;
    Work work{PlannedWork(limits)};
    const std::uint64_t moveWork = 2 * TouchedSets(space) + rows.size();
    for (std::uint64_t step = 0; counts.holes() > 0; ++step) {
        work.spent += moveWork;
        if (work.over() && ByWork(limits))
            break;
        if ((step & 1023) == 0 && Interrupted(limits, result.stopped))
            break;
        AnnealMove(counts, rows, 0, space, random, kAnnealingTemperature, near);
        if (counts.holes() < fewest) {
            fewest = counts.holes();
            result.rows = rows;
        }
    }
    result.cutShort = ByWork(limits) && !result.stopped && fewest > 0 && !work.over();
    return result;
}

}  // namespace zw::wheel
