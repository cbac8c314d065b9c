#pragma once
// Building the number pool at the start of a calculation: entries from the statistics the options
// ask for, the neighbours of the last draw, the base set, the removals, the compaction and, when
// asked for, the review of the pool in the number-selection dialog.
#include <functional>
#include <optional>

#include "form/Form1.h"
#include "generator/NumberPool.h"

namespace zw {

// The last three draws before the end date.
struct LastDraws {
    DrawNumbers Last{};
    DrawNumbers SecondLast{};
    DrawNumbers ThirdLast{};
};

// The statistics the pool is built from; each leaves its result in Series2 of Chart1.
struct PoolStatistics {
    std::function<void(TForm1&)> pairs;         // Button2Click
    std::function<void(TForm1&)> triples;       // Button3Click
    std::function<void(TForm1&)> quadruples;    // Button4Click
    std::function<void(TForm1&)> distribution;  // SpeedButton2Click
    std::function<void(TForm1&)> overdue;       // Button5Click
};

// The program's own statistics operations.
PoolStatistics ProgramPoolStatistics();

// Shows the pool in the number-selection dialog; may rebuild it from the dialog's weights.
// Returns false when the user abandons the calculation there.
using PoolReview = std::function<bool(TForm1&, NumberPool&)>;

// The pool, or nullopt when the user abandoned the calculation in the review.
std::optional<NumberPool> BuildPool(TForm1& form, const LastDraws& last,
                                    const PoolStatistics& statistics, const PoolReview& review);

}  // namespace zw
