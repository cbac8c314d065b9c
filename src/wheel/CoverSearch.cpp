#include "wheel/CoverSearch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zw::wheel {

namespace {

using Clock = std::chrono::steady_clock;

// For every p-set of 0..n-1 (by colex rank) the number of rows that hold t of its numbers, and
// the list of those no row serves (the holes), kept up to date move by move.
class HoleCounts {
public:
    explicit HoleCounts(const SearchSpace& space)
        : s_(space), counts_(Binomial(space.n, space.p), 0), position_(counts_.size(), kNone) {
        for (int n = 0; n < 64; ++n)
            for (int k = 0; k <= 6; ++k)
                binomial_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    static_cast<std::uint32_t>(std::min<std::uint64_t>(Binomial(n, k), ~0u));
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

    std::uint32_t rank(Mask set) const {
        std::uint32_t r = 0;
        std::size_t j = 1;
        for (; set; set &= set - 1, ++j)
            r += binomial_[static_cast<std::size_t>(Lowest(set))][j];
        return r;
    }

private:
    static constexpr std::uint32_t kNone = ~0u;

    Mask unrank(std::uint32_t r) const {
        Mask set = 0;
        int c = s_.n - 1;
        for (int j = s_.p; j >= 1; --j) {
            while (binomial_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] > r)
                --c;
            r -= binomial_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
            set |= Bit(c);
            --c;
        }
        return set;
    }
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
    std::array<std::array<std::uint32_t, 7>, 64> binomial_{};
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
// since the descent restarts at every row count anyway.
struct Schedule {
    double start = 0.15;
    double floor = 0.15;
    double cooling = 1.0;
};

// Anneals rows (a fixed number of them) until no hole is left; false when the limits end it.
bool anneal(HoleCounts& counts, std::vector<Mask>& rows, const SearchSpace& s, Random& random,
            const SearchLimits& limits, bool& stopped) {
    const Schedule schedule;
    double temperature = schedule.start;
    std::vector<std::size_t> near;
    for (std::uint64_t step = 0; counts.holes() > 0; ++step) {
        if ((step & 1023) == 0) {
            if (limits.cancelled && limits.cancelled()) {
                stopped = true;
                return false;
            }
            if (now(limits) >= limits.deadline)
                return false;
        }
        const Mask hole = counts.randomHole(random);
        // A row that meets the hole in t-1 numbers serves it after one exchange.
        near.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (Count(rows[i] & hole) == s.t - 1)
                near.push_back(i);
        Mask& row =
            near.empty() ? rows[random.below(rows.size())] : rows[near[random.below(near.size())]];
        const int a = randomElement(row & ~hole, random);
        const int b = randomElement(hole & ~row, random);
        const int change = counts.delta(row, a, b);
        if (change <= 0 || random.unit() < std::exp(-change / temperature)) {
            counts.apply();
            row = (row & ~Bit(a)) | Bit(b);
        }
        temperature *= schedule.cooling;
        if (temperature < schedule.floor)
            temperature = schedule.start;
    }
    return true;
}

}  // namespace

bool Searchable(const SearchSpace& space) {
    if (space.n > 63 || space.m > space.n || Binomial(space.n, space.p) > kMostCountedSets)
        return false;
    // The p-sets one exchange touches.
    const std::uint64_t touched =
        Binomial(space.m - 1, space.t - 1) * Binomial(space.n - space.m - 1, space.p - space.t);
    return touched <= kMostTouchedSets;
}

std::vector<Mask> GreedyWheel(const SearchSpace& space, Random& random) {
    HoleCounts counts(space);
    std::vector<Mask> rows;
    completeGreedily(counts, space, rows, random);
    return rows;
}

SearchResult SearchWheel(const SearchSpace& space, Random& random, const SearchLimits& limits) {
    SearchResult result;
    HoleCounts counts(space);
    std::vector<Mask> rows = GreedyWheel(space, random);
    if (space.t == space.p) {
        // The packing completed greedily, when it is the better start.
        HoleCounts packed(space);
        std::vector<Mask> start = lexicographicPacking(space);
        for (Mask row : start)
            packed.addRow(row);
        completeGreedily(packed, space, start, random);
        if (start.size() < rows.size())
            rows = std::move(start);
        // The packing on one number more, that number replaced in its rows: a covering on
        // n + 1 numbers covers n (S(3,6,22) gives 77 rows for 21 numbers, the record).
        if (space.n < 63) {
            std::vector<Mask> wider =
                lexicographicPacking({space.n + 1, space.m, space.t, space.p});
            const Mask extra = Bit(space.n);
            HoleCounts projected(space);
            std::vector<Mask> narrowed;
            for (Mask row : wider) {
                if (row & extra)
                    row = (row & ~extra) | Bit(Lowest(~row & ~extra));
                narrowed.push_back(row);
                projected.addRow(row);
            }
            completeGreedily(projected, space, narrowed, random);
            if (narrowed.size() < rows.size())
                rows = std::move(narrowed);
        }
    }
    for (Mask row : rows)
        counts.addRow(row);
    result.rows = rows;
    if (limits.improved)
        limits.improved(static_cast<int>(rows.size()));
    // Aim straight at the published size first, in big steps while the gap is wide; a step that
    // does not succeed in its share of the time is completed greedily and the step halved.
    const int floor = std::max(limits.target, 1);
    const int aim = std::max(floor, limits.aim);
    int step = std::max(1, (static_cast<int>(rows.size()) - aim) / 2);
    while (static_cast<int>(result.rows.size()) > floor) {
        const int size = static_cast<int>(result.rows.size());
        const int goal = std::max(floor, size - step);
        while (static_cast<int>(rows.size()) > goal) {
            // Drop the row whose loss opens the fewest holes.
            std::size_t weakest = 0;
            int fewest = -1;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int only = counts.onlyServedBy(rows[i]);
                if (fewest < 0 || only < fewest) {
                    fewest = only;
                    weakest = i;
                }
            }
            counts.removeRow(rows[weakest]);
            rows.erase(rows.begin() + static_cast<long>(weakest));
        }
        SearchLimits slice = limits;
        if (step > 1) {
            const auto left = limits.deadline - now(limits);
            slice.deadline = now(limits) + left / 4;
        }
        const bool done = anneal(counts, rows, space, random, slice, result.stopped);
        if (result.stopped)
            break;
        if (!done) {
            completeGreedily(counts, space, rows, random);
            if (now(limits) >= limits.deadline && step == 1) {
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
        if (now(limits) >= limits.deadline)
            break;
    }
    return result;
}

}  // namespace zw::wheel
