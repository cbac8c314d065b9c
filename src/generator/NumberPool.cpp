#include "generator/NumberPool.h"

#include <algorithm>
#include <bitset>

namespace zw {

void NumberPool::Clear() {
    cells.fill(0);
    L = 0;
    PoolCount = 0;
}

void NumberPool::Append(int n) {
    if (L >= 0 && L <= kLastCell)
        cells[static_cast<std::size_t>(L)] = static_cast<std::uint8_t>(n);
    L = std::min(L + 1, kLastCell + 1);
}

void NumberPool::Append(int n, int times) {
    for (int i = 0; i < times; ++i)
        Append(n);
}

void NumberPool::AppendWeighted(int n) {
    if (L >= kLastCell)
        return;
    ++L;
    cells[static_cast<std::size_t>(L)] = static_cast<std::uint8_t>(n);
}

int NumberPool::CountOf(int n, int from, int to) const {
    int count = 0;
    for (int p = std::max(from, 0); p <= std::min(to, kLastCell); ++p)
        if (cells[static_cast<std::size_t>(p)] == n)
            ++count;
    return count;
}

int NumberPool::DifferentNumbers() const {
    std::bitset<256> seen;
    for (int p = 0; p <= std::min(PoolCount, kLastCell); ++p) {
        const std::uint8_t n = cells[static_cast<std::size_t>(p)];
        if (n != 0)
            seen.set(n);
    }
    return static_cast<int>(seen.count());
}

}  // namespace zw
