#include "generator/ChanceRows.h"

#include <numeric>

namespace zw {

int ChanceRows::below(int n) {
    const auto range = static_cast<std::uint32_t>(n);
    // The largest multiple of range that fits; values at or above it are drawn again.
    const std::uint32_t limit = std::uint32_t(-1) - std::uint32_t(-1) % range;
    std::uint32_t value = 0;
    do
        value = static_cast<std::uint32_t>(m_engine());
    while (value >= limit);
    return static_cast<int>(value % range);
}

std::array<int, 6> ChanceRows::next() {
    std::array<int, 59> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    // The first six places of a partial Fisher-Yates shuffle.
    for (int i = 0; i < 6; ++i) {
        const int j = i + below(59 - i);
        std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

}  // namespace zw
