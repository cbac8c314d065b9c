#pragma once
// Wheels made of whole orbits under a group of permutations of the numbers: the search picks a
// few base rows, and every image of them under the group joins the wheel. A p-set is served when
// some image of a base row serves it, so the search only has to serve one p-set of every orbit,
// which shrinks it by the group's order. Many published covering designs are built this way.
#include <cstdint>
#include <vector>

#include "wheel/Numbers.h"
#include "wheel/Random.h"
#include "wheel/SearchSpace.h"

namespace zw::wheel {

// A group of permutations of 0..n-1, every element listed (the identity first); element[x] is
// where x goes.
struct NumberGroup {
    std::vector<std::vector<int>> elements;
    int order() const { return static_cast<int>(elements.size()); }
};

// The rotations of c cycles of length L (0..L-1, L..2L-1, ...), which leave the other
// n - c·L numbers fixed: a cyclic group of order L.
NumberGroup CyclesWithFixedPoints(int n, int cycleLength, int cycles);

// The image of a set under a permutation.
Mask Apply(const std::vector<int>& image, Mask set);

// Every image of the rows under the group, each once, sorted.
std::vector<Mask> OrbitsOf(const std::vector<Mask>& baseRows, const NumberGroup& group);

// Searches baseRows base rows whose orbits serve every p-set, for at most the given number of
// moves. The union of the orbits of the base rows that left the fewest holes; complete when it
// left none. One seed gives one result.
struct OrbitWheel {
    std::vector<Mask> rows;
    bool complete = false;
};
OrbitWheel SearchOrbitWheel(const SearchSpace& space, const NumberGroup& group, int baseRows,
                            std::uint64_t moves, Random& random);

// The rotations worth trying on n numbers: one to six cycles of at least five numbers with at
// most three numbers fixed, longest cycles first.
std::vector<NumberGroup> CandidateRotations(int n);

}  // namespace zw::wheel
