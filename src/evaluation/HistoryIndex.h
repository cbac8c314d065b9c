#pragma once
// What the history tests need of each draw, laid out for a fast pass: dates, number masks and
// the weekday class, made once per snapshot of the draw file.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/DrawSnapshot.h"

namespace zw {

struct HistoryIndex {
    // Weekday classes as bits of flags; a draw passes the standard filter when its class bit is
    // among the allowed ones (see AllowedWeekdays).
    static constexpr std::uint8_t kSaturday = 1;   // Saturday or Sunday
    static constexpr std::uint8_t kWednesday = 2;  // Wednesday
    static constexpr std::uint8_t kOtherDay = 4;   // any other day
    // The six main numbers are not six different numbers: masks cannot count them.
    static constexpr std::uint8_t kDamaged = 8;

    std::shared_ptr<const DrawSnapshot> snapshot;
    std::vector<double> dates;
    std::vector<std::uint8_t> flags;
    bool sorted = true;  // dates ascending (no NaN): a date range is a run of records

    static std::uint8_t AllowedWeekdays(bool saturday, bool wednesday);
};

// The index of the current snapshot of the draw file (rebuilt only when the file changed).
std::shared_ptr<const HistoryIndex> CurrentHistoryIndex(const std::string& path);

}  // namespace zw
