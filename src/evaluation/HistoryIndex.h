#pragma once
// What the history tests need of each draw, laid out for a fast pass and made once per snapshot
// of the draw file: the dates, the weekday class, and the draws as bit columns (one bit per
// draw for each number drawn, for the bonus, for each weekday class), so one pass over a few
// dozen words counts the hits of a row in every draw at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "draws/DrawSnapshot.h"

namespace zw {

struct HistoryIndex {
    // Weekday classes as bits of flags; a draw passes the standard filter when its class bit is
    // among the allowed ones (see AllowedWeekdays).
    static constexpr std::uint8_t kSaturday = 1;   // Saturday or Sunday
    static constexpr std::uint8_t kWednesday = 2;  // Wednesday
    static constexpr std::uint8_t kOtherDay = 4;   // any other day
    // The six main numbers are not six different numbers: bit columns cannot count them, so
    // such draws are left out of the columns and compared one by one.
    static constexpr std::uint8_t kDamaged = 8;
    static constexpr int kClasses = 3;
    static constexpr int kNumbers = 64;  // numbers 0..63 have columns; larger ones hit no row

    std::shared_ptr<const DrawSnapshot> snapshot;
    std::vector<double> dates;
    std::vector<std::uint8_t> flags;
    bool sorted = true;  // dates ascending (no NaN): a date range is a run of records

    std::size_t words = 0;                 // 64 draws per word
    std::vector<std::uint64_t> mainBits;   // [number * words + word]: number among the six
    std::vector<std::uint64_t> bonusBits;  // [number * words + word]: number is the bonus
    std::vector<std::uint64_t> classBits;  // [class * words + word]: undamaged draws of a class
    std::vector<std::uint32_t> damaged;    // indexes of the damaged draws, ascending

    static std::uint8_t AllowedWeekdays(bool saturday, bool wednesday);
    const std::uint64_t* mainColumn(int number) const {
        return mainBits.data() + static_cast<std::size_t>(number) * words;
    }
    const std::uint64_t* bonusColumn(int number) const {
        return bonusBits.data() + static_cast<std::size_t>(number) * words;
    }
    const std::uint64_t* classColumn(int cls) const {
        return classBits.data() + static_cast<std::size_t>(cls) * words;
    }
};

// The index of the current snapshot of the draw file (rebuilt only when the file changed).
std::shared_ptr<const HistoryIndex> CurrentHistoryIndex(const std::string& path);

}  // namespace zw
