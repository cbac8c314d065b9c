#pragma once
// The searches' measure of their effort, so that a budget is one of work, not of time: counters
// of p-sets read or changed. A move of the annealing reads 2·TouchedSets of them and looks at
// every row.
#include <chrono>
#include <cstdint>

#include "wheel/CoverSearch.h"

namespace zw::wheel {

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
