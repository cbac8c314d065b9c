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
    // The work budget: what one core of an idle machine does in this many seconds, counted in
    // the search's own decisions. The search ends when it is spent (or at the target), so one
    // seed gives one wheel at any load; the deadline is then only a cap on a slow machine.
    // Negative: the time to the deadline, to a tenth of a second, and the search goes on until
    // the deadline.
    double seconds = -1;
};

// Rows over 0..n-1 that cover every p-set (hole-free), as small as the limits allowed, and
// whether the search ran out of time. The result is always complete: the greedy start is.
struct SearchResult {
    std::vector<Mask> rows;
    bool stopped = false;   // cancelled
    bool cutShort = false;  // the deadline came before the work budget was spent
};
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
