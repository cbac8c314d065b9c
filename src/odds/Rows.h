#pragma once
// A row of six numbers as a mask of the game's numbers (lotto/Numbers.h), and why a row of
// numbers may not be one.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lotto/Numbers.h"

namespace zw::odds {

using RowMask = lotto::Mask;

using lotto::kAllNumbers;
using lotto::kHighestNumber;
using lotto::kNumbersPerRow;
using lotto::Matches;
using lotto::NumbersOf;
inline constexpr auto NumberBit = lotto::Bit;

// Why a row of numbers is not a row of the game.
struct RowFault {
    enum class Kind {
        Count,       // not six numbers; value: how many
        OutOfRange,  // value: a number outside 1..59
        Twice,       // value: a number given twice
        NotANumber,  // text: an entry that is no number (read from a line of text)
    };
    Kind kind = Kind::Count;
    long long value = 0;
    std::string text;
    bool operator==(const RowFault&) const = default;
};

// A stable name of each kind ("count", "outOfRange", "twice", "notANumber"), for programs that
// read the command line's JSON.
std::string_view RowFaultKey(RowFault::Kind kind);

// The fault of a row of numbers (six different numbers in 1..59), or nothing when it is a row.
std::optional<RowFault> FaultOfRow(std::span<const int> numbers);

}  // namespace zw::odds
