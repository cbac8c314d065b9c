#pragma once
// The wheels the search starts from: greedy wheels, the lexicographic packing, Steiner systems
// narrowed or kept whole, and wheels made of orbits. Each is complete; the descent then lowers
// its number of rows.
#include <vector>

#include "wheel/Random.h"
#include "wheel/SearchWork.h"

namespace zw::wheel {

// A wheel to start the search from; its first fixed rows are a design the search keeps.
struct Start {
    std::vector<Mask> rows;
    std::size_t fixed = 0;
};

// The smallest of the greedy wheel, for t = p the lexicographic packing (on the pool and on one
// number more) completed greedily, and the Steiner systems on up to four numbers more or fewer.
Start BestStart(const SearchSpace& space, Random& random);

// For t < p: a Steiner system on up to eight numbers fewer, kept whole, completed greedily; none
// when no such design is known.
Start KeptDesignStart(const SearchSpace& space, Random& random);

// Wheels made of orbits under rotations of the numbers, the smallest below beat found with the
// work allowed; none when none beats it.
Start OrbitStart(const SearchSpace& space, Random& random, const SearchLimits& limits,
                 std::size_t beat, Work& work);

}  // namespace zw::wheel
