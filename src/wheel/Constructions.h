#pragma once
// Wheels built from a plan rather than searched as a whole.
#include <array>
#include <cstdint>
#include <vector>

#include "wheel/Numbers.h"
#include "wheel/SearchSpace.h"

namespace zw::wheel {

// The 27 rows that guarantee "2 if 6" on all 59 numbers (26 cannot, Cushing and Stewart 2023).
// The numbers fall into groups of 8, 9, 14, 14 and 14; six drawn numbers put two into one group,
// and the rows of each group hold every pair of it: 8 as four pairs (three rows, each three of
// the pairs), 9 as three triples (three rows, each two of them), 14 as seven pairs on the points
// of the Fano plane (seven rows, one a line).
std::vector<Mask> TwoIfSixOnAll59();

// The Steiner system S(3,6,26): 130 rows on 0..25 that hold every triple exactly once (the
// inversive plane of order 5), as the five orbits of base rows under x -> x+1 mod 26.
std::vector<Mask> SteinerSystem26();

// The seven parallel classes of a Kirkman triple system on 0..14: each class five triples that
// split the 15 numbers, and every pair of numbers in exactly one triple of one class (the 35
// lines of the projective space of order 2, packed into seven spreads).
const std::array<std::array<std::array<int, 3>, 5>, 7>& KirkmanClasses15();

// 175 rows on 0..29 that hold every triple with numbers on both sides of 0..14 | 15..29: for
// each class of the Kirkman system, every triple of the class on the one side joined with every
// triple of the same class on the other. A pair on one side lies in a triple of some class, which
// meets every number of the other side through that class's five triples. With coverings of the
// triples within each side it covers all triples of 30 numbers (175 + 2·31 rows at first; the
// search takes it from there).
std::vector<Mask> KirkmanProduct30();

// Rows of m numbers in lexicographic order, each taken when it meets every row taken before in
// fewer than t numbers. For some sizes this is a Steiner system (S(3,6,22) has 77 rows), which
// covers every t-set with no row to spare. Empty for pools with more candidate rows than
// kMostPackingCandidates.
std::vector<Mask> LexicographicPacking(const SearchSpace& space);
// Every candidate row is held against every row taken so far: up to 38 numbers (2.8 million
// candidates of six) the packing takes a fraction of a second; past that its cost grows with
// the square of the pool's rows while a greedy start serves as well.
constexpr std::uint64_t kMostPackingCandidates = 3'000'000;

// The rows of a Steiner system S(t, m, n) that Ziehwerk builds (S(3,6,22) and S(3,6,26)), or
// none: every t-set in exactly one row, so no covering is smaller.
std::vector<Mask> SteinerSystem(int n, int m, int t);

// The rows on more numbers narrowed to 0..n-1: each number past n-1 in a row replaced by the
// lowest number the row lacks, one at a time, so that a row keeps its size however many of its
// numbers lie outside. Repeated rows are dropped. A covering of more numbers covers fewer.
std::vector<Mask> Narrowed(std::vector<Mask> rows, int n);

// Splits n numbers into groups for "t if p": with g = (p-1)/(t-1) groups any p numbers put t
// into one group, so a covering of the t-sets of every group guarantees "t if p". sizeOf gives
// the rows a group of a given size needs (an estimate); the split minimises their sum.
template <typename SizeOf>
std::vector<int> CheapestSplit(int n, int groups, SizeOf&& sizeOf);

// The positions 0..n-1 given as consecutive groups of these sizes, as masks.
std::vector<Mask> ConsecutiveGroups(const std::vector<int>& sizes);

// Rows over a group that fit in a row of m: the group itself, filled up from fill.
Mask FilledRow(Mask group, Mask fill, int m);

template <typename SizeOf>
std::vector<int> CheapestSplit(int n, int groups, SizeOf&& sizeOf) {
    // cost[j][s]: the least rows for s numbers in j groups; part[j][s] the last group's size.
    const long none = 1L << 40;
    std::vector<std::vector<long>> cost(static_cast<std::size_t>(groups + 1),
                                        std::vector<long>(static_cast<std::size_t>(n + 1), none));
    std::vector<std::vector<int>> part(cost.size(),
                                       std::vector<int>(static_cast<std::size_t>(n + 1), 0));
    cost[0][0] = 0;
    for (std::size_t j = 1; j < cost.size(); ++j)
        for (int s = 0; s <= n; ++s)
            for (int a = 0; a <= s; ++a) {
                const long before = cost[j - 1][static_cast<std::size_t>(s - a)];
                if (before == none)
                    continue;
                const long total = before + sizeOf(a);
                if (total < cost[j][static_cast<std::size_t>(s)]) {
                    cost[j][static_cast<std::size_t>(s)] = total;
                    part[j][static_cast<std::size_t>(s)] = a;
                }
            }
    std::vector<int> sizes;
    for (int j = groups, s = n; j > 0; --j) {
        const int a = part[static_cast<std::size_t>(j)][static_cast<std::size_t>(s)];
        sizes.push_back(a);
        s -= a;
    }
    return sizes;
}

}  // namespace zw::wheel
