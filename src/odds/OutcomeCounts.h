#pragma once
// The exact odds of a set of rows in the next draw: every one of the 45,057,474 draws of six
// numbers, each with the 53 possible bonus balls, counted in integers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "odds/PrizeTable.h"
#include "odds/Rows.h"

namespace zw::odds {

struct OutcomeCounts {
    std::uint64_t rows = 0;
    // Outcomes whose best class over all rows is this class (indexed by PrizeClass).
    std::array<std::uint64_t, kPrizeClasses> best{};
    // Outcomes in which at least one row wins this class.
    std::array<std::uint64_t, kPrizeClasses> atLeastOne{};
    // Winning rows of this class summed over all outcomes; divided by kOutcomes it is the
    // expected number of winning rows. Every row wins each class in the same number of
    // outcomes, so this is rows times that number.
    std::array<std::uint64_t, kPrizeClasses> winningRows{};
    std::uint64_t noPrize = 0;  // outcomes in which no row wins anything

    std::uint64_t AnyPrize() const;
    // Any prize but the free Lucky Dip.
    std::uint64_t AnyCash() const;

    bool operator==(const OutcomeCounts&) const = default;
};

// The most rows whose outcomes the window and the command line count. The count takes some
// seconds at this size and grows with the rows beyond it (bench/OddsBench.cpp).
inline constexpr std::size_t kMostCountedRows = 10'000;

// Counts the outcomes for any number of rows (equal rows allowed, each counts as a row). The
// enumeration walks the draws in ascending order and settles all choices of the sixth number at
// once with masks; how many rows hold each pair and triple of numbers stands in for most rows.
OutcomeCounts CountOutcomes(std::span<const RowMask> rows);

}  // namespace zw::odds
