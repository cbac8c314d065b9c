#pragma once
// The number pool of one calculation: 501 cells, each empty (0) or holding a number 1..59. A row
// is drawn by picking cells 0..PoolCount at random, so a number's chance grows with the number of
// cells that hold it. The exact positions matter: they decide which number a random value picks.
#include <array>
#include <cstdint>

namespace zw {

// The eight number bytes of a draw as the calculation keeps them: [1..6] main numbers, [7] the
// bonus, [8] the record's eighth byte; [0] unused.
using DrawNumbers = std::array<int, 9>;

struct NumberPool {
    static constexpr int kLastCell = 500;

    std::array<std::uint8_t, kLastCell + 1> cells{};
    // While building: the next free cell for statistical entries, the last used cell for list
    // entries. Never beyond kLastCell + 1: appends past the last cell are dropped.
    int L = 0;
    // The highest cell taking part in a draw; -1 for a pool that compaction left empty.
    int PoolCount = 0;

    void Clear();
    // A statistical entry: cell[L] := n, then L := L + 1.
    void Append(int n);
    void Append(int n, int times);
    // A weighted list entry: L := L + 1, then cell[L] := n.
    void AppendWeighted(int n);

    // How many cells among from..to (limited to the table) hold n.
    int CountOf(int n, int from, int to) const;
    // How many different numbers the cells 0..PoolCount hold.
    int DifferentNumbers() const;
};

}  // namespace zw
