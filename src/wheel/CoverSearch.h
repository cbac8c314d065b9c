#pragma once
// The search for small wheels on the numbers 0..n-1 (pool positions): a greedy start, then
// simulated annealing with a fixed number of rows on the number of holes, one row fewer after
// every success (Nurmela and Östergård's method for covering designs, for "t if p" in general).
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "wheel/Numbers.h"
#include "wheel/Random.h"
#include "wheel/SearchSpace.h"

namespace zw::wheel {

// The p-sets a search keeps count of: C(n, p) counters.
constexpr std::uint64_t kMostCountedSets = std::uint64_t{1} << 22;
// ... and the p-sets one exchange of a number touches, which sets the pace of the search.
constexpr std::uint64_t kMostTouchedSets = 5000;
std::uint64_t TouchedSets(const SearchSpace& space);
bool Searchable(const SearchSpace& space);

struct SearchLimits {
    std::chrono::steady_clock::time_point deadline;
    std::function<bool()> cancelled;
    int target = 0;                     // stop once this many rows suffice (a lower bound)
    int aim = 0;                        // the size to head for first (a published size), 0 for none
    std::function<void(int)> improved;  // told the size of every smaller complete wheel
    // The clock the deadline is read on; the steady clock when empty (a benchmark may pass the
    // processor time used, so that a busy machine does not shorten its budget).
    std::function<std::chrono::steady_clock::time_point()> now;
    // The seconds the search plans its work for; 0 takes the time to the deadline, to a tenth
    // of a second. The search decides in moves, not by the clock, when to leave a start and how
    // long a big step may take, so one seed gives one wheel whenever the search ends on its own
    // (at the target) before the deadline.
    double seconds = 0;
};

// Rows over 0..n-1 that cover every p-set (hole-free), as small as the limits allowed, and
// whether the search ran out of time. The result is always complete: the greedy start is.
struct SearchResult {
    std::vector<Mask> rows;
    bool stopped = false;  // cancelled
};
SearchResult SearchWheel(const SearchSpace& space, Random& random, const SearchLimits& limits);

// The greedy wheel alone (every row covers as many holes as it can), for comparison.
std::vector<Mask> GreedyWheel(const SearchSpace& space, Random& random);

}  // namespace zw::wheel
