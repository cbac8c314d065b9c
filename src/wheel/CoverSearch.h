#pragma once
// The search for small wheels on the numbers 0..n-1 (pool positions): a greedy start, then
// simulated annealing with a fixed number of rows on the number of holes, one row fewer after
// every success (Nurmela and Östergård's method for covering designs, for "t if p" in general).
#include <cstdint>
#include <vector>

#include "wheel/Numbers.h"
#include "wheel/Random.h"
#include "wheel/SearchSpace.h"
#include "wheel/SearchWork.h"

namespace zw::wheel {

// The p-sets a search keeps count of: C(n, p) counters.
constexpr std::uint64_t kMostCountedSets = std::uint64_t{1} << 22;
// ... and the p-sets one exchange of a number touches, which sets the pace of the search.
constexpr std::uint64_t kMostTouchedSets = 5000;
bool Searchable(const SearchSpace& space);

SearchResult SearchWheel(const SearchSpace& space, Random& random, const SearchLimits& limits);
// The same from given rows, which every wheel it returns keeps as its first rows.
SearchResult SearchWheelKeeping(const SearchSpace& space, const std::vector<Mask>& kept,
                                Random& random, const SearchLimits& limits);
// The given number of rows that leave the fewest p-sets unserved within the limits (none when
// that many rows can serve them all).
SearchResult SearchBestRows(const SearchSpace& space, std::size_t count, Random& random,
                            const SearchLimits& limits);

// The greedy wheel alone (every row covers as many holes as it can), for comparison.
std::vector<Mask> GreedyWheel(const SearchSpace& space, Random& random);

}  // namespace zw::wheel
