#include "wheel/CoverSearch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wheel/ColexRank.h"

#include "wheel/Constructions.h"
#include "wheel/OrbitSearch.h"

namespace zw::wheel {

namespace {

using Clock = std::chrono::steady_clock;

// For every p-set of 0..n-1 (by colex rank) the number of rows that hold t of its numbers, and
// the list of those no row serves (the holes), kept up to date move by move.
class HoleCounts {
public:
    explicit HoleCounts(const SearchSpace& space)
        : s_(space), counts_(Binomial(space.n, space.p), 0), position_(counts_.size(), kNone) {
        holes_.reserve(counts_.size());
        for (std::uint32_t r = 0; r < counts_.size(); ++r)
            addHole(r);
    }

    std::size_t holes() const { return holes_.size(); }
    Mask all() const { return (s_.n == 64 ? ~Mask{0} : (Mask{1} << s_.n) - 1); }

    Mask randomHole(Random& random) const { return unrank(holes_[random.below(holes_.size())]); }
    Mask firstHole() const { return unrank(*std::min_element(holes_.begin(), holes_.end())); }

    // The p-sets a row serves: those it meets in t or more numbers.
    template <typename Visit>
    void forEachServed(Mask row, Visit&& visit) const {
        const Mask outside = all() & ~row;
        for (int j = s_.t; j <= std::min(s_.p, Count(row)); ++j)
            ForEachSubset(row, j, [&](Mask inner) {
                ForEachSubset(outside, s_.p - j, [&](Mask outer) { visit(rank(inner | outer)); });
            });
    }

    void addRow(Mask row) {
        forEachServed(row, [&](std::uint32_t r) {
            if (counts_[r]++ == 0)
                removeHole(r);
        });
    }
    void removeRow(Mask row) {
        forEachServed(row, [&](std::uint32_t r) {
            if (--counts_[r] == 0)
                addHole(r);
        });
    }
    // p-sets that only this row serves.
    int onlyServedBy(Mask row) const {
        int only = 0;
        forEachServed(row, [&](std::uint32_t r) { only += counts_[r] == 1; });
        return only;
    }

    // The change in holes when number a of row is replaced by b; the sets that change are
    // remembered for apply().
    int delta(Mask row, int a, int b) {
        lost_.clear();
        gained_.clear();
        subsets(row & ~Bit(a), s_.t - 1, inner_);
        subsets(all() & ~row & ~Bit(b), s_.p - s_.t, outer_);
        int change = 0;
        for (Mask inner : inner_)
            for (Mask outer : outer_) {
                const std::uint32_t lose = rank(inner | outer | Bit(a));
                const std::uint32_t gain = rank(inner | outer | Bit(b));
                change += counts_[lose] == 1;
                change -= counts_[gain] == 0;
                lost_.push_back(lose);
                gained_.push_back(gain);
            }
        return change;
    }
    void apply() {
        for (std::uint32_t r : lost_)
            if (--counts_[r] == 0)
                addHole(r);
        for (std::uint32_t r : gained_)
            if (counts_[r]++ == 0)
                removeHole(r);
    }

    // How many holes become served when y joins the unfinished row (they meet it in t-1
    // numbers and hold y).
    int gainOfAdding(Mask row, int y) const {
        const Mask outside = all() & ~row & ~Bit(y);
        int gain = 0;
        ForEachSubset(row, s_.t - 1, [&](Mask inner) {
            ForEachSubset(outside, s_.p - s_.t,
                          [&](Mask outer) { gain += counts_[rank(inner | outer | Bit(y))] == 0; });
        });
        return gain;
    }

    std::uint32_t rank(Mask set) const { return ranks_.rank(set); }

private:
    static constexpr std::uint32_t kNone = ~0u;

    Mask unrank(std::uint32_t r) const { return ranks_.unrank(r, s_.n, s_.p); }
    void addHole(std::uint32_t r) {
        position_[r] = static_cast<std::uint32_t>(holes_.size());
        holes_.push_back(r);
    }
    void removeHole(std::uint32_t r) {
        const std::uint32_t at = position_[r];
        holes_[at] = holes_.back();
        position_[holes_[at]] = at;
        holes_.pop_back();
        position_[r] = kNone;
    }

    SearchSpace s_;
    std::vector<std::uint16_t> counts_;
    std::vector<std::uint32_t> position_;
    std::vector<std::uint32_t> holes_;
    ColexRank ranks_;
    std::vector<std::uint32_t> lost_, gained_;
    std::vector<Mask> inner_, outer_;

    static void subsets(Mask set, int k, std::vector<Mask>& out) {
        out.clear();
        ForEachSubset(set, k, [&](Mask subset) { out.push_back(subset); });
    }
};

Clock::time_point now(const SearchLimits& limits) {
    return limits.now ? limits.now() : Clock::now();
}

// The search's measure of its effort: counters of p-sets read or changed. A move of the
// annealing reads 2·TouchedSets of them and looks at every row. About this many fit in a second
// here (measured on C(30,6,3) and on "3 if 4" for 33 numbers).
constexpr double kWorkPerSecond = 2.5e8;

// Whether the search ends when its work is spent rather than at the deadline.
bool byWork(const SearchLimits& limits) {
    return limits.seconds >= 0;
}

// The work the limits plan for in all.
std::uint64_t plannedWork(const SearchLimits& limits) {
    double seconds = limits.seconds;
    if (seconds < 0)
        seconds =
            std::round(std::chrono::duration<double>(limits.deadline - now(limits)).count() * 10) /
            10;
    return static_cast<std::uint64_t>(std::max(0.0, seconds) * kWorkPerSecond);
}

// The work a part of the search may spend, and what it has spent.
struct Work {
    std::uint64_t allowed = 0;
    std::uint64_t spent = 0;
    bool over() const { return spent >= allowed; }
    std::uint64_t left() const { return over() ? 0 : allowed - spent; }
};
constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};

int randomElement(Mask set, Random& random) {
    int skip = static_cast<int>(random.below(static_cast<std::uint64_t>(Count(set))));
    for (; skip > 0; --skip)
        set &= set - 1;
    return Lowest(set);
}

// A row that serves the given hole, grown number by number towards the most further holes.
Mask greedyRow(const HoleCounts& counts, const SearchSpace& s, Mask hole, Random& random) {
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

void completeGreedily(HoleCounts& counts, const SearchSpace& s, std::vector<Mask>& rows,
                      Random& random) {
    while (counts.holes() > 0) {
        const Mask row = greedyRow(counts, s, counts.randomHole(random), random);
        counts.addRow(row);
        rows.push_back(row);
    }
}

// The rows with greedy rows added for every p-set they leave open.
std::vector<Mask> completedGreedily(std::vector<Mask> rows, const SearchSpace& s, Random& random) {
    HoleCounts counts(s);
    for (Mask row : rows)
        counts.addRow(row);
    completeGreedily(counts, s, rows, random);
    return rows;
}

// Rows in lexicographic order, each taken when it meets every row taken before in fewer than t
// numbers. For some sizes this finds a Steiner system (S(3,6,22) has 77 rows), which covers
// every t-set with no row to spare.
std::vector<Mask> lexicographicPacking(const SearchSpace& s) {
    std::vector<Mask> rows;
    if (Binomial(s.n, s.m) > 3'000'000)
        return rows;
    const Mask all = s.n == 64 ? ~Mask{0} : (Mask{1} << s.n) - 1;
    ForEachSubset(all, s.m, [&](Mask candidate) {
        for (Mask row : rows)
            if (Count(row & candidate) >= s.t)
                return;
        rows.push_back(candidate);
    });
    return rows;
}

// A constant low temperature: measured on C(16..30,6,3) it beats the cooling schedules tried,
// since the descent restarts at every row count anyway. 0.3 against 0.15: with 30 s each,
// C(16), C(19), C(20) and C(28..30,6,3) came out 1 to 3 rows smaller, and every C(v,6,2)
// stayed at its record.
struct Schedule {
    double start = 0.3;
    double floor = 0.3;
    double cooling = 1.0;
};

// One move of the annealing: a random hole, a row near it (or any row not fixed), one of its
// numbers exchanged for one of the hole's, kept by the Metropolis rule.
void annealMove(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed,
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
    const int a = randomElement(row & ~hole, random);
    const int b = randomElement(hole & ~row, random);
    const int change = counts.delta(row, a, b);
    if (change <= 0 || random.unit() < std::exp(-change / temperature)) {
        counts.apply();
        row = (row & ~Bit(a)) | Bit(b);
    }
}

// Anneals rows (a fixed number of them) until no hole is left; false when the limits or the work
// allowed end it. The first fixed rows stay as they are (a design the search builds on).
bool anneal(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed, const SearchSpace& s,
            Random& random, const SearchLimits& limits, Work& work, bool& stopped) {
    const std::size_t free = rows.size() - fixed;
    if (free == 0)
        return counts.holes() == 0;
    const Schedule schedule;
    double temperature = schedule.start;
    std::vector<std::size_t> near;
    const std::uint64_t moveWork = 2 * TouchedSets(s) + rows.size();
    for (std::uint64_t step = 0; counts.holes() > 0; ++step) {
        work.spent += moveWork;
        if (work.over())
            return false;
        if ((step & 1023) == 0) {
            if (limits.cancelled && limits.cancelled()) {
                stopped = true;
                return false;
            }
            if (now(limits) >= limits.deadline)
                return false;
        }
        annealMove(counts, rows, fixed, s, random, temperature, near);
        temperature *= schedule.cooling;
        if (temperature < schedule.floor)
            temperature = schedule.start;
    }
    return true;
}

// A wheel to start the search from; its first fixed rows are a design the search keeps.
struct Start {
    std::vector<Mask> rows;
    std::size_t fixed = 0;
};

// Rows of a Steiner system S(t, m, n) that Ziehwerk can build, or nothing: every t-set in
// exactly one row, so no covering is smaller.
std::vector<Mask> steinerSystem(const SearchSpace& s) {
    if (s.t == 3 && s.m == 6 && s.n == 22)
        return lexicographicPacking(s);  // S(3,6,22)
    if (s.t == 3 && s.m == 6 && s.n == 26)
        return SteinerSystem26();
    return {};
}

// The rows on n + extra numbers narrowed to 0..n-1: each number past n-1 in a row replaced by
// the lowest number the row lacks, one at a time, so that a row keeps its size however many of
// its numbers lie outside. A covering of more numbers covers fewer.
std::vector<Mask> narrowed(std::vector<Mask> rows, int n) {
    const Mask inside = (Mask{1} << n) - 1;
    for (Mask& row : rows)
        for (Mask outside = row & ~inside; outside; outside &= outside - 1)
            row = (row & ~Bit(Lowest(outside))) | Bit(Lowest(~row & inside));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Covering designs (t = p) built from designs on a few numbers more or fewer: a Steiner system
// on these numbers or up to four more, narrowed; or one on up to four numbers fewer, kept whole,
// with greedy rows for the t-sets that hold the new numbers.
void designStarts(const SearchSpace& s, Random& random, Start& best) {
    if (s.t != s.p)
        return;
    for (int other = std::max(s.m + 1, s.n - 4); other <= std::min(63, s.n + 4); ++other) {
        std::vector<Mask> design = steinerSystem({other, s.m, s.t, s.p});
        if (design.empty())
            continue;
        Start start;
        if (other >= s.n) {
            start.rows = completedGreedily(narrowed(std::move(design), s.n), s, random);
        } else {
            start.fixed = design.size();
            start.rows = completedGreedily(std::move(design), s, random);
        }
        if (start.rows.size() < best.rows.size())
            best = std::move(start);
    }
}

// Wheels made of orbits under rotations of the numbers (a few base rows, all their images),
// each rotation tried with ever fewer base rows while they beat the start; the last orbits that
// leave holes are completed greedily. It ends when the work allowed is spent.
Start orbitStart(const SearchSpace& s, Random& random, const SearchLimits& limits, std::size_t beat,
                 Work& work) {
    Start best;
    const std::uint64_t touched = TouchedSets(s);
    for (const NumberGroup& rotation : CandidateRotations(s.n)) {
        for (int base = static_cast<int>(beat - 1) / rotation.order(); base >= 1; --base) {
            const int enough = std::max(limits.target, limits.aim);
            if (static_cast<int>(beat) <= enough || work.over() || now(limits) >= limits.deadline ||
                (limits.cancelled && limits.cancelled()))
                return best;
            const std::uint64_t moveWork =
                2 * touched + static_cast<std::uint64_t>(rotation.order() * base);
            std::uint64_t moves = 15'000'000 / moveWork;
            // For t < p the orbits of p-sets far outnumber those of t-sets: a few hundred moves
            // for each of them.
            if (s.t < s.p)
                moves = std::max<std::uint64_t>(
                    moves, 300 * Binomial(s.n, s.p) / static_cast<std::uint64_t>(rotation.order()));
            work.spent += moves * moveWork;
            OrbitWheel found = SearchOrbitWheel(s, rotation, base, moves, random);
            if (!found.complete)
                found.rows = completedGreedily(std::move(found.rows), s, random);
            if (found.rows.size() < beat) {
                beat = found.rows.size();
                best = {std::move(found.rows), 0};
            }
            if (!found.complete)
                break;
        }
    }
    return best;
}

// For t < p: a Steiner system on up to eight numbers fewer, kept whole, completed greedily. It
// serves every p-set with t of its numbers, so the searched rows only have to serve the p-sets
// that lie mostly among the new numbers ("3 if 4" on 33 numbers: S(3,6,26) and about 50 rows
// for the 4-sets with at most two of its numbers, against about 200 rows searched freely). None
// when no such design is known.
Start keptDesignStart(const SearchSpace& s, Random& random) {
    Start best;
    if (s.t == s.p)
        return best;
    for (int other = std::max(s.m + 1, s.n - 8); other < s.n; ++other) {
        std::vector<Mask> design = steinerSystem({other, s.m, s.t, s.t});
        if (design.empty())
            continue;
        const std::size_t fixed = design.size();
        Start start{completedGreedily(std::move(design), s, random), fixed};
        if (best.rows.empty() || start.rows.size() < best.rows.size())
            best = std::move(start);
    }
    return best;
}

Start bestStart(const SearchSpace& space, Random& random) {
    Start best{GreedyWheel(space, random), 0};
    if (space.t == space.p) {
        // The packing completed greedily, when it is the better start.
        std::vector<Mask> start = completedGreedily(lexicographicPacking(space), space, random);
        if (start.size() < best.rows.size())
            best.rows = std::move(start);
        // The packing on one number more, narrowed: a covering on n + 1 numbers covers n
        // (S(3,6,22) gives 77 rows for 21 numbers, the record).
        if (space.n < 63) {
            std::vector<Mask> wider = completedGreedily(
                narrowed(lexicographicPacking({space.n + 1, space.m, space.t, space.p}), space.n),
                space, random);
            if (wider.size() < best.rows.size())
                best.rows = std::move(wider);
        }
    }
    designStarts(space, random, best);
    return best;
}

// Lowers the number of rows from a start as far as the limits allow. It plans for the work
// allowed, and stops there too when told to; otherwise it goes on until the deadline.
SearchResult descend(Start start, const SearchSpace& space, Random& random,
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
    auto over = [&] { return now(limits) >= limits.deadline || (stopWhenSpent && work.over()); };
    while (static_cast<int>(result.rows.size()) > floor) {
        const int size = static_cast<int>(result.rows.size());
        const int goal = std::max(floor, size - step);
        while (static_cast<int>(rows.size()) > goal) {
            // Drop the row whose loss opens the fewest holes.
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
            completeGreedily(counts, space, rows, random);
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

}  // namespace

std::uint64_t TouchedSets(const SearchSpace& space) {
    return Binomial(space.m - 1, space.t - 1) * Binomial(space.n - space.m - 1, space.p - space.t);
}

bool Searchable(const SearchSpace& space) {
    if (space.n > 63 || space.m > space.n || Binomial(space.n, space.p) > kMostCountedSets)
        return false;
    return TouchedSets(space) <= kMostTouchedSets;
}

std::vector<Mask> GreedyWheel(const SearchSpace& space, Random& random) {
    return completedGreedily({}, space, random);
}

namespace {

SearchResult searchFrom(const SearchSpace& space, Random& random, const SearchLimits& limits);

// Whether the search ended at the deadline while it still had work to do.
SearchResult endedBy(SearchResult result, const SearchLimits& limits) {
    result.cutShort = byWork(limits) && !result.stopped && now(limits) >= limits.deadline &&
                      static_cast<int>(result.rows.size()) > limits.target;
    return result;
}

}  // namespace

SearchResult SearchWheel(const SearchSpace& space, Random& random, const SearchLimits& limits) {
    return endedBy(searchFrom(space, random, limits), limits);
}

SearchResult SearchWheelKeeping(const SearchSpace& space, const std::vector<Mask>& kept,
                                Random& random, const SearchLimits& limits) {
    Start start{completedGreedily(kept, space, random), kept.size()};
    if (limits.improved)
        limits.improved(static_cast<int>(start.rows.size()));
    return endedBy(
        descend(std::move(start), space, random, limits, plannedWork(limits), byWork(limits)),
        limits);
}

SearchResult SearchBestRows(const SearchSpace& space, std::size_t count, Random& random,
                            const SearchLimits& limits) {
    SearchResult result;
    // The greedy rows serve the most p-sets first: its first rows are the start; a complete
    // greedy wheel of fewer rows is filled up with random rows.
    std::vector<Mask> rows = GreedyWheel(space, random);
    HoleCounts counts(space);
    const Mask all = counts.all();
    while (rows.size() < count) {
        Mask row = 0;
        while (Count(row) < space.m)
            row |= Bit(static_cast<int>(random.below(static_cast<std::uint64_t>(space.n))));
        rows.push_back(row & all);
    }
    rows.resize(count);
    for (Mask row : rows)
        counts.addRow(row);
    result.rows = rows;
    std::size_t fewest = counts.holes();
    const Schedule schedule;
    std::vector<std::size_t> near;
    Work work{plannedWork(limits)};
    const std::uint64_t moveWork = 2 * TouchedSets(space) + rows.size();
    for (std::uint64_t step = 0; counts.holes() > 0; ++step) {
        work.spent += moveWork;
        if (work.over() && byWork(limits))
            break;
        if ((step & 1023) == 0) {
            if (limits.cancelled && limits.cancelled()) {
                result.stopped = true;
                break;
            }
            if (now(limits) >= limits.deadline)
                break;
        }
        annealMove(counts, rows, 0, space, random, schedule.start, near);
        if (counts.holes() < fewest) {
            fewest = counts.holes();
            result.rows = rows;
        }
    }
    result.cutShort = byWork(limits) && !result.stopped && fewest > 0 && !work.over();
    return result;
}

namespace {

SearchResult searchFrom(const SearchSpace& space, Random& random, const SearchLimits& limits) {
    const std::uint64_t planned = plannedWork(limits);
    Start plain = bestStart(space, random);
    Start kept = keptDesignStart(space, random);
    // Sizes are reported only as they fall, whichever start they come from.
    std::size_t reported = plain.rows.size();
    auto report = [&](std::size_t size) {
        if (size < reported && limits.improved)
            limits.improved(static_cast<int>(size));
        reported = std::min(reported, size);
    };
    if (limits.improved)
        limits.improved(static_cast<int>(reported));
    if (!kept.rows.empty())
        report(kept.rows.size());
    SearchLimits reporting = limits;
    reporting.improved = [&](int size) { report(static_cast<std::size_t>(size)); };

    Start orbits;
    Work orbitWork{planned / 4};
    if (plain.fixed == 0 && static_cast<int>(plain.rows.size()) > limits.target)
        orbits = orbitStart(space, random, limits, plain.rows.size(), orbitWork);
    // A design kept whole replaces the plain start when it is the smaller: measured on "3 if 4"
    // for 24 to 34 numbers, the descent from the plain start never came out smallest beside it.
    if (!kept.rows.empty() && kept.rows.size() < plain.rows.size())
        plain = std::move(kept);
    const std::uint64_t rest = planned - std::min(planned, orbitWork.spent);
    if (orbits.rows.empty())
        return descend(std::move(plain), space, random, reporting, rest, byWork(limits));
    // Wheels made of orbits are smaller at once but rigid: the descent from them gets half the
    // work, the other start the rest and what time is left, and the smaller wheel is kept.
    report(orbits.rows.size());
    SearchResult first = descend(std::move(orbits), space, random, reporting, rest / 2, true);
    if (first.stopped || static_cast<int>(first.rows.size()) <= limits.target)
        return first;
    SearchResult second =
        descend(std::move(plain), space, random, reporting, rest - rest / 2, byWork(limits));
    if (second.stopped || second.rows.size() < first.rows.size())
        return second.rows.size() < first.rows.size() ? second
                                                      : SearchResult{first.rows, true, false};
    return first;
}

}  // namespace

}  // namespace zw::wheel
