#pragma once
// The exact check of a guarantee: every p-subset of the pool is decided, none is sampled.
#include <cstdint>
#include <functional>
#include <vector>

#include "wheel/Numbers.h"

namespace zw::wheel {

struct Verification {
    bool complete = false;         // the check ran to the end (not cancelled)
    bool verified = false;         // complete and no hole
    std::uint64_t checked = 0;     // p-subsets of the pool decided: all of them when complete
    std::uint64_t holes = 0;       // p-subsets that no row meets in t numbers
    std::vector<Mask> firstHoles;  // the first holes in lexicographic order, up to kShownHoles
    // The first row (counted from 1) that is not six different numbers of 1..59, 0 when every
    // row is; such rows are never checked, and the wheel is not verified.
    std::size_t faultyRow = 0;
};

constexpr std::size_t kShownHoles = 10;

// Decides for every p-subset S of pool whether some row holds at least t numbers of S.
//
// A row holds t numbers of S exactly when S contains a t-set that lies inside the row, so the
// check first marks the t-sets the rows cover and then walks the p-subsets in lexicographic
// order: a prefix that already contains a covered t-set stands for all its extensions at once
// (they are counted, not visited); only prefixes free of covered t-sets are extended, and each
// number that still completes one to p numbers without a covered t-set makes a hole. The result is
// the same as testing every subset against every row, and the work is proportional to the holes and
// near-holes rather than to C(|pool|, p).
//
// cancelled is asked now and then; when it says yes the result is incomplete and never verified.
Verification Verify(const std::vector<Mask>& rows, Mask pool, int t, int p,
                    const std::function<bool()>& cancelled = {});

}  // namespace zw::wheel
