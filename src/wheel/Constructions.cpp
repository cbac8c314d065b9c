#include "wheel/Constructions.h"

#include <algorithm>

namespace zw::wheel {

namespace {

Mask run(int first, int count) {
    Mask set = 0;
    for (int i = 0; i < count; ++i)
        set |= Bit(first + i);
    return set;
}

}  // namespace

std::vector<Mask> TwoIfSixOnAll59() {
    std::vector<Mask> rows;
    // 1..8: pairs {1,2} {3,4} {5,6} {7,8}; rows leave out the last, the third, the second pair.
    const Mask pairs8[4] = {run(1, 2), run(3, 2), run(5, 2), run(7, 2)};
    rows.push_back(pairs8[0] | pairs8[1] | pairs8[2]);
    rows.push_back(pairs8[0] | pairs8[1] | pairs8[3]);
    rows.push_back(pairs8[0] | pairs8[2] | pairs8[3]);
    // 9..17: triples {9,10,11} {12,13,14} {15,16,17}; every two of them.
    const Mask triples[3] = {run(9, 3), run(12, 3), run(15, 3)};
    rows.push_back(triples[0] | triples[1]);
    rows.push_back(triples[0] | triples[2]);
    rows.push_back(triples[1] | triples[2]);
    // 18..31, 32..45, 46..59: seven pairs on the Fano plane's points, one row a line.
    constexpr int kLines[7][3] = {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}, {3, 4, 6},
                                  {4, 5, 0}, {5, 6, 1}, {6, 0, 2}};
    for (int first : {18, 32, 46})
        for (const auto& line : kLines)
            rows.push_back(run(first + 2 * line[0], 2) | run(first + 2 * line[1], 2) |
                           run(first + 2 * line[2], 2));
    return rows;
}

std::vector<Mask> SteinerSystem26() {
    constexpr int kBase[5][6] = {{0, 1, 3, 9, 11, 12},
                                 {0, 1, 4, 7, 8, 17},
                                 {0, 4, 5, 6, 10, 18},
                                 {0, 3, 5, 8, 15, 19},
                                 {0, 5, 7, 9, 14, 20}};
    std::vector<Mask> rows;
    for (const auto& base : kBase)
        for (int shift = 0; shift < 26; ++shift) {
            Mask row = 0;
            for (int x : base)
                row |= Bit((x + shift) % 26);
            rows.push_back(row);
        }
    return rows;
}

const std::array<std::array<std::array<int, 3>, 5>, 7>& KirkmanClasses15() {
    static const std::array<std::array<std::array<int, 3>, 5>, 7> classes = {{
        {{{0, 1, 2}, {3, 7, 11}, {4, 9, 14}, {5, 10, 12}, {6, 8, 13}}},
        {{{0, 3, 4}, {1, 7, 9}, {2, 12, 13}, {5, 8, 14}, {6, 10, 11}}},
        {{{0, 5, 6}, {1, 8, 10}, {2, 11, 14}, {3, 9, 13}, {4, 7, 12}}},
        {{{0, 7, 8}, {1, 11, 13}, {2, 4, 5}, {3, 10, 14}, {6, 9, 12}}},
        {{{0, 9, 10}, {1, 12, 14}, {2, 3, 6}, {4, 8, 11}, {5, 7, 13}}},
        {{{0, 11, 12}, {1, 3, 5}, {2, 8, 9}, {4, 10, 13}, {6, 7, 14}}},
        {{{0, 13, 14}, {1, 4, 6}, {2, 7, 10}, {3, 8, 12}, {5, 9, 11}}},
    }};
    return classes;
}

std::vector<Mask> KirkmanProduct30() {
    constexpr int kSide = 15;
    std::vector<Mask> rows;
    for (const auto& parallelClass : KirkmanClasses15())
        for (const auto& left : parallelClass)
            for (const auto& right : parallelClass) {
                Mask row = 0;
                for (int x : left)
                    row |= Bit(x);
                for (int x : right)
                    row |= Bit(kSide + x);
                rows.push_back(row);
            }
    return rows;
}

std::vector<Mask> LexicographicPacking(const SearchSpace& s) {
    std::vector<Mask> rows;
    if (Binomial(s.n, s.m) > kMostPackingCandidates)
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

std::vector<Mask> SteinerSystem(int n, int m, int t) {
    if (t == 3 && m == 6 && n == 22)
        return LexicographicPacking({n, m, t, t});
    if (t == 3 && m == 6 && n == 26)
        return SteinerSystem26();
    return {};
}

std::vector<Mask> Narrowed(std::vector<Mask> rows, int n) {
    const Mask inside = (Mask{1} << n) - 1;
    for (Mask& row : rows)
        for (Mask outside = row & ~inside; outside; outside &= outside - 1)
            row = (row & ~Bit(Lowest(outside))) | Bit(Lowest(~row & inside));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<Mask> ConsecutiveGroups(const std::vector<int>& sizes) {
    std::vector<Mask> groups;
    int first = 0;
    for (int size : sizes) {
        groups.push_back(run(first, size));
        first += size;
    }
    return groups;
}

Mask FilledRow(Mask group, Mask fill, int m) {
    Mask row = group;
    for (Mask rest = fill & ~group; Count(row) < m && rest; rest &= rest - 1)
        row |= Bit(Lowest(rest));
    return row;
}

}  // namespace zw::wheel
