#include "wheel/Annealing.h"

#include <algorithm>
#include <cmath>

#include "wheel/GreedyRows.h"

namespace zw::wheel {

namespace {

// Anneals rows (a fixed number of them) until no hole is left; false when the limits or the work
// allowed end it. The first fixed rows stay as they are (a design the search builds on).
bool anneal(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed, const SearchSpace& s,
            Random& random, const SearchLimits& limits, Work& work, bool& stopped) {
    if (rows.size() == fixed)
        return counts.holes() == 0;
    std::vector<std::size_t> near;
    const std::uint64_t moveWork = 2 * TouchedSets(s) + rows.size();
    for (std::uint64_t step = 0; counts.holes() > 0; ++step) {
        work.spent += moveWork;
        if (work.over())
            return false;
        if ((step & 1023) == 0 && Interrupted(limits, stopped))
            return false;
        AnnealMove(counts, rows, fixed, s, random, kAnnealingTemperature, near);
    }
    return true;
}

// Drops the rows past the fixed ones whose loss opens the fewest holes, one at a time, until
// goal rows are left.
void dropWeakest(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed, int goal) {
    while (static_cast<int>(rows.size()) > goal) {
        std::size_t weakest = fixed;
        int fewest = -1;
        for (std::size_t i = fixed; i < rows.size(); ++i) {
            const int only = counts.onlyServedBy(rows[i]);
            if (fewest < 0 || only < fewest) {
                fewest = only;
                weakest = i;
            }
        }
        counts.removeRow(rows[weakest]);
        rows.erase(rows.begin() + static_cast<long>(weakest));
    }
}

}  // namespace

void AnnealMove(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed,
                const SearchSpace& s, Random& random, double temperature,
                std::vector<std::size_t>& near) {
    const std::size_t free = rows.size() - fixed;
    const Mask hole = counts.randomHole(random);
    // A row that meets the hole in t-1 numbers serves it after one exchange.
    near.clear();
    for (std::size_t i = fixed; i < rows.size(); ++i)
        if (Count(rows[i] & hole) == s.t - 1)
            near.push_back(i);
    Mask& row =
        near.empty() ? rows[fixed + random.below(free)] : rows[near[random.below(near.size())]];
    const int a = RandomMember(row & ~hole, random);
    const int b = RandomMember(hole & ~row, random);
    const int change = counts.delta(row, a, b);
    if (change <= 0 || random.unit() < std::exp(-change / temperature)) {
        counts.apply();
        row = (row & ~Bit(a)) | Bit(b);
    }
}

SearchResult Descend(Start start, const SearchSpace& space, Random& random,
                     const SearchLimits& limits, std::uint64_t allowed, bool stopWhenSpent) {
    SearchResult result;
    std::vector<Mask> rows = std::move(start.rows);
    const std::size_t fixed = start.fixed;
    HoleCounts counts(space);
    for (Mask row : rows)
        counts.addRow(row);
    result.rows = rows;
    // Aim straight at the published size first, in big steps while the gap is wide; a step that
    // does not succeed in its share of the time is completed greedily and the step halved.
    const int floor = std::max({limits.target, 1, static_cast<int>(fixed)});
    const int aim = std::max(floor, limits.aim);
    // Without a published size, or with rows kept fixed that the published wheel does not have,
    // the goal is far below reach: small steps from the start.
    int step = limits.aim > 0 && fixed == 0
                   ? std::max(1, (static_cast<int>(rows.size()) - aim) / 2)
                   : std::max(1, static_cast<int>(rows.size() - fixed) / 50);
    Work work{allowed};
    auto over = [&] { return Now(limits) >= limits.deadline || (stopWhenSpent && work.over()); };
    while (static_cast<int>(result.rows.size()) > floor) {
        const int size = static_cast<int>(result.rows.size());
        dropWeakest(counts, rows, fixed, std::max(floor, size - step));
        // A big step may take a quarter of the work left (of an eighth of the plan once the
        // plan is spent); the last steps of one row run until the end.
        Work slice{kUnlimited, work.spent};
        if (step > 1)
            slice.allowed = work.spent + std::max(work.left(), allowed / 8) / 4;
        else if (stopWhenSpent)
            slice.allowed = allowed;
        const bool done = anneal(counts, rows, fixed, space, random, limits, slice, result.stopped);
        work.spent = slice.spent;
        if (result.stopped)
            break;
        if (!done) {
            CompleteGreedily(counts, space, rows, random);
            if (over() && step == 1) {
                if (rows.size() < result.rows.size())
                    result.rows = rows;
                break;
            }
            step = std::max(1, step / 2);
        }
        if (rows.size() < result.rows.size()) {
            result.rows = rows;
            if (limits.improved)
                limits.improved(static_cast<int>(rows.size()));
        } else {
            // Back to the best wheel found.
            for (Mask row : rows)
                counts.removeRow(row);
            rows = result.rows;
            for (Mask row : rows)
                counts.addRow(row);
        }
        if (over())
            break;
    }
    return result;
}

}  // namespace zw::wheel
