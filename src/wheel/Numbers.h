#pragma once
// Sets of lotto numbers as 64-bit masks (bit n is the number n, 1..59) and the counting they need.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace zw::wheel {

using Mask = std::uint64_t;

constexpr int kHighestNumber = 59;
constexpr int kRowSize = 6;
constexpr Mask kAllNumbers = ((Mask{1} << (kHighestNumber + 1)) - 1) & ~Mask{1};

inline Mask Bit(int number) {
    return Mask{1} << number;
}
inline int Count(Mask set) {
    return std::popcount(set);
}
inline int Lowest(Mask set) {
    return std::countr_zero(set);
}

Mask MaskOf(const std::vector<int>& numbers);
std::vector<int> NumbersOf(Mask set);
// "3 11 19 27 35 43"
std::string NumbersText(Mask set, const char* separator = " ");

// n over k, exact for n up to 64 and the k used here (at most 6 or its complement).
std::uint64_t Binomial(int n, int k);

// Calls visit(subset) for every k-element subset of set, in increasing order of the lowest
// differing element (lexicographic over the numbers).
template <typename Visit>
void ForEachSubset(Mask set, int k, Visit&& visit) {
    int elements[64];
    int n = 0;
    for (Mask rest = set; rest; rest &= rest - 1)
        elements[n++] = Lowest(rest);
    if (k < 0 || k > n)
        return;
    int index[8];
    for (int i = 0; i < k; ++i)
        index[i] = i;
    while (true) {
        Mask subset = 0;
        for (int i = 0; i < k; ++i)
            subset |= Bit(elements[index[i]]);
        visit(subset);
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++index[i];
        for (int j = i + 1; j < k; ++j)
            index[j] = index[j - 1] + 1;
    }
}

}  // namespace zw::wheel
