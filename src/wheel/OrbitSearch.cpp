#include "wheel/OrbitSearch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wheel/ColexRank.h"
#include "wheel/HoleSet.h"

namespace zw::wheel {

namespace {

// The p-sets of 0..n-1 by colex rank, grouped into orbits, and for every orbit how many
// (base row, p-set) pairs serve it. The holes are the orbits nobody serves.
class OrbitCounts {
public:
    OrbitCounts(const SearchSpace& space, const NumberGroup& group) : s_(space) {
        const std::uint32_t sets = static_cast<std::uint32_t>(Binomial(space.n, space.p));
        orbit_.assign(sets, kNone);
        for (std::uint32_t r = 0; r < sets; ++r) {
            if (orbit_[r] != kNone)
                continue;
            const std::uint32_t id = static_cast<std::uint32_t>(representative_.size());
            representative_.push_back(unrank(r));
            for (const auto& element : group.elements)
                orbit_[rank(Apply(element, representative_.back()))] = id;
        }
        counts_.assign(representative_.size(), 0);
        holes_ = HoleSet(representative_.size());
    }

    std::size_t holes() const { return holes_.size(); }
    Mask all() const { return (Mask{1} << s_.n) - 1; }
    Mask randomHole(Random& random) const { return representative_[holes_.random(random)]; }

    void addRow(Mask row) {
        const Mask outside = all() & ~row;
        for (int j = s_.t; j <= std::min(s_.p, Count(row)); ++j)
            ForEachSubset(row, j, [&](Mask inner) {
                ForEachSubset(outside, s_.p - j,
                              [&](Mask outer) { increment(orbit_[rank(inner | outer)]); });
            });
    }

    // Replaces number a of row by b and returns the change in holes; undo() takes it back.
    int exchange(Mask row, int a, int b) {
        lost_.clear();
        gained_.clear();
        subsets(row & ~Bit(a), s_.t - 1, inner_);
        subsets(all() & ~row & ~Bit(b), s_.p - s_.t, outer_);
        for (Mask inner : inner_)
            for (Mask outer : outer_) {
                lost_.push_back(orbit_[rank(inner | outer | Bit(a))]);
                gained_.push_back(orbit_[rank(inner | outer | Bit(b))]);
            }
        const std::size_t before = holes_.size();
        for (std::uint32_t id : lost_)
            decrement(id);
        for (std::uint32_t id : gained_)
            increment(id);
        return static_cast<int>(holes_.size()) - static_cast<int>(before);
    }
    void undo() {
        for (std::uint32_t id : gained_)
            decrement(id);
        for (std::uint32_t id : lost_)
            increment(id);
    }

private:
    static constexpr std::uint32_t kNone = ~0u;

    std::uint32_t rank(Mask set) const { return ranks_.rank(set); }
    Mask unrank(std::uint32_t r) const { return ranks_.unrank(r, s_.n, s_.p); }
    void increment(std::uint32_t id) {
        if (counts_[id]++ == 0)
            holes_.erase(id);
    }
    void decrement(std::uint32_t id) {
        if (--counts_[id] == 0)
            holes_.insert(id);
    }
    static void subsets(Mask set, int k, std::vector<Mask>& out) {
        out.clear();
        ForEachSubset(set, k, [&](Mask subset) { out.push_back(subset); });
    }

    SearchSpace s_;
    ColexRank ranks_;
    std::vector<std::uint32_t> orbit_;   // p-set rank -> orbit
    std::vector<Mask> representative_;   // orbit -> its first p-set
    std::vector<std::uint32_t> counts_;  // orbit -> serving pairs
    HoleSet holes_;                      // orbits nobody serves
    std::vector<std::uint32_t> lost_, gained_;
    std::vector<Mask> inner_, outer_;
};

}  // namespace

NumberGroup CyclesWithFixedPoints(int n, int cycleLength, int cycles) {
    NumberGroup group;
    for (int k = 0; k < cycleLength; ++k) {
        std::vector<int> image;
        for (int x = 0; x < n; ++x) {
            const int cycle = x / cycleLength;
            image.push_back(cycle < cycles ? cycle * cycleLength + (x + k) % cycleLength : x);
        }
        group.elements.push_back(std::move(image));
    }
    return group;
}

Mask Apply(const std::vector<int>& image, Mask set) {
    Mask result = 0;
    for (; set; set &= set - 1)
        result |= Bit(image[static_cast<std::size_t>(Lowest(set))]);
    return result;
}

std::vector<Mask> OrbitsOf(const std::vector<Mask>& baseRows, const NumberGroup& group) {
    std::vector<Mask> rows;
    for (Mask row : baseRows)
        for (const auto& element : group.elements)
            rows.push_back(Apply(element, row));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

OrbitWheel SearchOrbitWheel(const SearchSpace& s, const NumberGroup& group, int baseRows,
                            std::uint64_t moves, Random& random) {
    OrbitCounts counts(s, group);
    std::vector<Mask> rows;
    for (int i = 0; i < baseRows; ++i) {
        rows.push_back(RandomRow(s.n, s.m, random));
        counts.addRow(rows.back());
    }
    // Images of a hole: a base row may serve its orbit through any of them.
    std::vector<Mask> images;
    std::vector<std::size_t> near;
    std::vector<Mask> best = rows;
    std::size_t fewest = counts.holes();
    const double temperature = 0.5;
    for (std::uint64_t step = 0; step < moves && counts.holes() > 0; ++step) {
        // A base row that meets an image of the hole in t-1 numbers serves its orbit after one
        // exchange.
        const Mask original = counts.randomHole(random);
        near.clear();
        images.clear();
        for (const auto& element : group.elements) {
            const Mask image = Apply(element, original);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (Count(rows[i] & image) == s.t - 1) {
                    near.push_back(i);
                    images.push_back(image);
                }
        }
        Mask hole = original;
        if (near.empty()) {
            near.push_back(random.below(rows.size()));
            images.push_back(hole);
        }
        const std::size_t pick = random.below(near.size());
        Mask& row = rows[near[pick]];
        hole = images[pick];
        if ((hole & ~row) == 0 || (row & ~hole) == 0)
            continue;
        const int a = RandomMember(row & ~hole, random);
        const int b = RandomMember(hole & ~row, random);
        const int change = counts.exchange(row, a, b);
        if (change <= 0 || random.unit() < std::exp(-change / temperature)) {
            row = (row & ~Bit(a)) | Bit(b);
            if (counts.holes() < fewest) {
                fewest = counts.holes();
                best = rows;
            }
        } else {
            counts.undo();
        }
    }
    return {OrbitsOf(best, group), fewest == 0};
}

std::vector<NumberGroup> CandidateRotations(int n) {
    std::vector<NumberGroup> rotations;
    for (int length = n; length >= 5; --length)
        for (int cycles = 1; cycles <= 6; ++cycles) {
            const int fixed = n - cycles * length;
            if (fixed >= 0 && fixed <= 3)
                rotations.push_back(CyclesWithFixedPoints(n, length, cycles));
        }
    return rotations;
}

}  // namespace zw::wheel
