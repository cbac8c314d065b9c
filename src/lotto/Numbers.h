#pragma once
// Sets of lotto numbers as 64-bit masks: bit n stands for the number n (1..59), so the matches of
// a row with a draw are one AND and one popcount. The odds and the wheels count on the same masks.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace zw::lotto {

using Mask = std::uint64_t;

inline constexpr int kHighestNumber = 59;
inline constexpr int kNumbersPerRow = 6;
// Bits 1..59: every number of the game.
inline constexpr Mask kAllNumbers = ((Mask{1} << (kHighestNumber + 1)) - 1) & ~Mask{1};

constexpr Mask Bit(int number) {
    return Mask{1} << number;
}
inline int Count(Mask set) {
    return std::popcount(set);
}
inline int Lowest(Mask set) {
    return std::countr_zero(set);
}
inline int Matches(Mask row, Mask draw) {
    return std::popcount(row & draw);
}

// The mask of these numbers (each in 1..59).
Mask MaskOf(std::span<const int> numbers);
inline Mask MaskOf(std::initializer_list<int> numbers) {
    return MaskOf(std::span<const int>(numbers.begin(), numbers.size()));
}
// The numbers of a mask in ascending order.
std::vector<int> NumbersOf(Mask set);
// "3 11 19 27 35 43", or with another separator "3-11-19-27-35-43".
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

}  // namespace zw::lotto
