#pragma once
// The steps of pool building that need no statistic: neighbours of the last draw, the base set,
// the removals, the compaction and the rebuild from the weights of the review dialog.
#include <array>
#include <string>

#include "generator/NumberPool.h"

namespace zw {

// Four entries of n - 1 (when n > 1) and then four of n + 1 (when n < 59) for each of the seven
// numbers of the last draw (main numbers and bonus), in order.
void AppendNeighbours(NumberPool& pool, const DrawNumbers& last);

// Without onlyPreferred: one empty cell at L, then 1..59 and 1 again in the next 60 cells, and
// PoolCount the last of them. With onlyPreferred the pool is only what was appended so far.
void AddBaseSet(NumberPool& pool, bool onlyPreferred);

// Empties every cell of 0..PoolCount that holds one of the draw's seven numbers.
void RemoveDrawNumbers(NumberPool& pool, const DrawNumbers& draw);
// Empties every cell of 0..PoolCount holding 1..12.
void RemoveMonthNumbers(NumberPool& pool);
// Empties the first cell holding n, for n = 1..31 in turn.
void RemoveFirstDayEntries(NumberPool& pool);

// Fills every hole from the end of the pool and shrinks it, until no hole is left at or before
// the end; afterwards L = PoolCount (-1 for an empty pool). Holes are filled only while their
// position has not passed the shrinking end, so no live entry is ever pulled out of the pool.
void Compact(NumberPool& pool);

// The pool made anew from the review dialog: for n = 1..59 with the box ticked, its weight w
// gives w + 1 entries (a weight of 0 counts as 1, a negative weight gives none), in cells
// 1..PoolCount. A weight that is not a whole number throws ConversionError.
struct ReviewBox {
    bool ticked = false;
    std::string weight;
};
void RebuildFromWeights(NumberPool& pool, const std::array<ReviewBox, 60>& boxes);

}  // namespace zw
