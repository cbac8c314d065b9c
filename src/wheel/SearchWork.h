#pragma once
// The searches' measure of their effort, so that a budget is one of work, not of time: counters
// of p-sets read or changed. A move of the annealing reads 2·TouchedSets of them and looks at
// every row.
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "wheel/Numbers.h"
#include "wheel/SearchSpace.h"

namespace zw::wheel {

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

// The p-sets one exchange of a number in a row touches: the pace of the search.
std::uint64_t TouchedSets(const SearchSpace& space);

// About this many counters fit in a second of one idle core here (measured on C(30,6,3) and on
// "3 if 4" for 33 numbers).
constexpr double kWorkPerSecond = 2.5e8;

// The work a part of the search may spend, and what it has spent.
struct Work {
    std::uint64_t allowed = 0;
    std::uint64_t spent = 0;
    bool over() const { return spent >= allowed; }
    std::uint64_t left() const { return over() ? 0 : allowed - spent; }
};
constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};

// The limits' clock.
std::chrono::steady_clock::time_point Now(const SearchLimits& limits);
// Whether the search ends when its work is spent rather than at the deadline.
bool ByWork(const SearchLimits& limits);
// The work the limits plan for in all.
std::uint64_t PlannedWork(const SearchLimits& limits);
// Whether the search must stop now: cancelled (stopped is set) or past the deadline.
bool Interrupted(const SearchLimits& limits, bool& stopped);

}  // namespace zw::wheel
