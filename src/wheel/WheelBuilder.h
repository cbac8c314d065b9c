#pragma once
// Builds a wheel for a task: a published construction where one applies, else a search of the
// whole pool, else a split of the pool into parts that are searched one by one. Whatever is
// built is then checked exhaustively; only that check says whether the guarantee holds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wheel/Verification.h"
#include "wheel/WheelInput.h"

namespace zw::wheel {

struct BuildOptions {
    double seconds = 10;  // the time budget of the search
    std::uint64_t seed = 1;
    std::function<bool()> cancelled;         // asked now and then; yes keeps the best so far
    std::function<void(int rows)> improved;  // told each smaller complete wheel's size
};

// What is known about a task regardless of the rows.
struct WheelFacts {
    int lowerBound = 0;
    std::optional<int> bestKnown;  // published size, where one exists
    double conditionProbability = 0;
};
WheelFacts FactsOf(const WheelTask& task);

struct BuiltWheel {
    std::vector<Mask> rows;     // numbers, key numbers included
    Verification verification;  // of exactly these rows
    std::string method;         // how they were built (for the report)
    std::string problem;        // why nothing could be built, or empty
    bool cancelled = false;
    double seconds = 0;
};

BuiltWheel BuildWheel(const WheelTask& task, const BuildOptions& options);

// The exhaustive check of rows against a task (key numbers do not count as matches).
Verification CheckWheel(const std::vector<Mask>& rows, const WheelTask& task,
                        const std::function<bool()>& cancelled = {});

}  // namespace zw::wheel
