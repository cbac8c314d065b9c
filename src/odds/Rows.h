#pragma once
// A row of six numbers as a 64-bit mask: bit n stands for the number n (1..59), so the matches
// of a row with a draw are one AND and one popcount.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zw::odds {

using RowMask = std::uint64_t;

inline constexpr int kHighestNumber = 59;
inline constexpr int kNumbersPerRow = 6;
// Bits 1..59: every number of the game.
inline constexpr RowMask kAllNumbers = ((RowMask{1} << (kHighestNumber + 1)) - 1) & ~RowMask{1};

constexpr RowMask NumberBit(int number) {
    return RowMask{1} << number;
}

inline int Matches(RowMask row, RowMask draw) {
    return std::popcount(row & draw);
}

// The numbers of a mask in ascending order.
std::vector<int> NumbersOf(RowMask mask);

// Why a row of numbers is not a row of the game (six different numbers in 1..59), or nothing
// when it is one.
std::optional<std::string> RowFault(std::span<const int> numbers);

// The mask of six valid numbers; call RowFault first.
RowMask MakeRow(std::span<const int> numbers);

// "3-11-19-27-35-43"
std::string RowText(RowMask row);

}  // namespace zw::odds
