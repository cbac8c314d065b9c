#pragma once
// The plain way to check a wheel, for the tests and the benchmark to measure the real check
// against: every p-subset of the pool, every row, a popcount each.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace zw::test {

struct PlainCheck {
    std::uint64_t subsets = 0;
    std::uint64_t holes = 0;
    std::vector<std::uint64_t> firstHoles;     // up to 10, lexicographic
    std::array<std::uint64_t, 7> bestMatch{};  // subsets by the best match of any row
};

// With the processor's popcount instruction, as the check it is measured against.
#if defined(__x86_64__)
__attribute__((target("popcnt")))
#endif
inline PlainCheck
CheckPlainly(const std::vector<std::uint64_t>& rows, std::uint64_t pool, int t, int p) {
    PlainCheck result;
    std::vector<int> numbers;
    for (int n = 0; n < 64; ++n)
        if (pool >> n & 1)
            numbers.push_back(n);
    const int count = static_cast<int>(numbers.size());
    if (p > count)
        return result;
    std::array<int, 6> index{};
    for (int i = 0; i < p; ++i)
        index[static_cast<std::size_t>(i)] = i;
    while (true) {
        std::uint64_t subset = 0;
        for (int i = 0; i < p; ++i)
            subset |= std::uint64_t{1} << numbers[static_cast<std::size_t>(index[i])];
        int best = 0;
        for (std::uint64_t row : rows) {
            const int match = std::popcount(row & subset);
            best = match > best ? match : best;
        }
        ++result.subsets;
        ++result.bestMatch[static_cast<std::size_t>(best)];
        if (best < t) {
            ++result.holes;
            if (result.firstHoles.size() < 10)
                result.firstHoles.push_back(subset);
        }
        int i = p - 1;
        while (i >= 0 && index[static_cast<std::size_t>(i)] == count - p + i)
            --i;
        if (i < 0)
            return result;
        ++index[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < p; ++j)
            index[static_cast<std::size_t>(j)] = index[static_cast<std::size_t>(j - 1)] + 1;
    }
}

}  // namespace zw::test
