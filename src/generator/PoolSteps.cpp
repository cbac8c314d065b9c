/*
 * Edits the cell table of NumberPool directly. Appends and the base set grow the pool through L
 * and PoolCount, and the removals set cells to 0, which leaves holes. Compact then fills those
 * holes from the end so the pool is contiguous again. BuildPool calls the removals before Compact
 * for this reason.
 */
#include "generator/PoolSteps.h"

#include <algorithm>

#include "draws/IoError.h"
#include "draws/TextConvert.h"

namespace zw {

namespace {

std::uint8_t& Cell(NumberPool& pool, int position) {
    return pool.cells[static_cast<std::size_t>(position)];
}

// The last cell a removal looks at.
int RemovalEnd(const NumberPool& pool) {
    return std::min(pool.PoolCount, NumberPool::kLastCell);
}

}  // namespace

void AppendNeighbours(NumberPool& pool, const DrawNumbers& last) {
    for (int i = 1; i <= 7; ++i) {
        const int n = last[static_cast<std::size_t>(i)];
        if (n > 1)
            pool.Append(n - 1, 4);
        if (n < 59)
            pool.Append(n + 1, 4);
    }
}

void AddBaseSet(NumberPool& pool, bool onlyPreferred) {
    if (onlyPreferred) {
        pool.PoolCount = std::min(pool.L, NumberPool::kLastCell);
        return;
    }
    pool.L += 1;  // the cell at the old L stays empty
    pool.PoolCount = std::min(pool.L + 59, NumberPool::kLastCell);
    for (int i = 0; i < 60 && pool.L + i <= NumberPool::kLastCell; ++i)
        Cell(pool, pool.L + i) = static_cast<std::uint8_t>(i == 59 ? 1 : i + 1);
    pool.L = pool.PoolCount;
}

void RemoveDrawNumbers(NumberPool& pool, const DrawNumbers& draw) {
    for (int p = 0; p <= RemovalEnd(pool); ++p)
        for (int i = 1; i <= 7; ++i)
            if (Cell(pool, p) == draw[static_cast<std::size_t>(i)])
                Cell(pool, p) = 0;
}

void RemoveMonthNumbers(NumberPool& pool) {
    for (int p = 0; p <= RemovalEnd(pool); ++p)
        if (Cell(pool, p) < 13)
            Cell(pool, p) = 0;
}

void RemoveFirstDayEntries(NumberPool& pool) {
    const int end = RemovalEnd(pool);
    for (int n = 1; n <= 31; ++n) {
        int p = 0;
        // The scan never reads past end. If n is absent, p stops on cell end, and the test below
        // keeps that cell unless it really holds n.
        while (Cell(pool, p) != n && p < end)
            ++p;
        if (Cell(pool, p) == n)
            Cell(pool, p) = 0;
    }
}

void Compact(NumberPool& pool) {
    pool.PoolCount = std::min(pool.PoolCount, NumberPool::kLastCell);
    const int end = pool.PoolCount;
    for (int j = 0; j <= end; ++j) {
        // Past the shrinking end a hole is no longer part of the pool; filling it would pull a
        // live entry out.
        while (j <= pool.PoolCount && Cell(pool, j) == 0) {
            // A hole takes the last cell's value and the pool shrinks by one. The while loop
            // repeats because the moved value may itself be 0.
            Cell(pool, j) = Cell(pool, pool.PoolCount);
            pool.PoolCount -= 1;
        }
    }
    pool.L = pool.PoolCount;
}

void RebuildFromWeights(NumberPool& pool, const std::array<ReviewBox, 60>& boxes) {
    pool.Clear();
    for (int n = 1; n <= 59; ++n) {
        const ReviewBox& box = boxes[static_cast<std::size_t>(n)];
        if (!box.ticked)
            continue;
        const auto weight = StrToIntPlain(box.weight);
        if (!weight)
            throw ConversionError(ErrorValue(ErrorKind::NotAnInteger, {box.weight}));
        // A weight of 0 and a weight of 1 both give two entries. Negative weights are skipped
        // below.
        const int w = *weight == 0 ? 1 : *weight;
        if (w < 0)
            continue;
        // Entries past the last cell are dropped; a huge weight costs no more than the table.
        const int room = NumberPool::kLastCell - pool.L;
        // Doing w + 1 in long long keeps it from overflowing even for the largest int weight. room
        // caps the number of entries.
        for (long long i = 0; i < std::min<long long>(w + 1LL, room); ++i)
            pool.AppendWeighted(n);
    }
    pool.PoolCount = pool.L;
}

}  // namespace zw
