#pragma once
// For every p-set of 0..n-1 (by colex rank) the number of rows that hold t of its numbers, and
// the p-sets no row serves (the holes), kept up to date row by row and move by move: the state
// of every search over whole rows.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "wheel/ColexRank.h"
#include "wheel/HoleSet.h"
#include "wheel/Numbers.h"
#include "wheel/Random.h"
#include "wheel/SearchSpace.h"

namespace zw::wheel {

class HoleCounts {
public:
    explicit HoleCounts(const SearchSpace& space)
        : s_(space), counts_(Binomial(space.n, space.p), 0), holes_(counts_.size()) {}

    std::size_t holes() const { return holes_.size(); }
    Mask all() const { return (s_.n == 64 ? ~Mask{0} : (Mask{1} << s_.n) - 1); }

    Mask randomHole(Random& random) const { return unrank(holes_.random(random)); }
    Mask firstHole() const {
        return unrank(*std::min_element(holes_.ids().begin(), holes_.ids().end()));
    }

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
                holes_.erase(r);
        });
    }
    void removeRow(Mask row) {
        forEachServed(row, [&](std::uint32_t r) {
            if (--counts_[r] == 0)
                holes_.insert(r);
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
                holes_.insert(r);
        for (std::uint32_t r : gained_)
            if (counts_[r]++ == 0)
                holes_.erase(r);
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
    Mask unrank(std::uint32_t r) const { return ranks_.unrank(r, s_.n, s_.p); }
    static void subsets(Mask set, int k, std::vector<Mask>& out) {
        out.clear();
        ForEachSubset(set, k, [&](Mask subset) { out.push_back(subset); });
    }

    SearchSpace s_;
    std::vector<std::uint16_t> counts_;
    HoleSet holes_;
    ColexRank ranks_;
    std::vector<std::uint32_t> lost_, gained_;
    std::vector<Mask> inner_, outer_;
};

}  // namespace zw::wheel
