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

// The wall-clock cap of a build: this many times its work budget, and a little more.
constexpr double kCapPerBudget = 3;
constexpr double kCapExtraSeconds = 5;

// The most rows a player's own rows to keep may hold.
constexpr std::size_t kMostKeptRows = 10'000;

struct BuildOptions {
    // The work budget: what one core of an idle machine does in this many seconds, counted in
    // the search's own decisions, so one seed gives one wheel at any load.
    double seconds = 10;
    // The wall-clock cap that ends the search on a slow or busy machine; negative for
    // kCapPerBudget times the budget and kCapExtraSeconds.
    double capSeconds = -1;
    std::uint64_t seed = 1;
    // Independent searches on this many threads, each with the whole work budget; the smallest
    // wheel is kept (the first of equal ones), so a seed and a thread count give one wheel.
    int threads = 1;
    // The numbering as built. Otherwise the pool's numbers (not the key numbers) are relabelled
    // by a permutation the seed chooses: a published wheel is played by many, and any
    // permutation keeps the guarantee.
    bool published = false;
    // Rows (numbers) the wheel keeps as its first rows: the search adds the fewest it can that
    // close their holes. They are not relabelled.
    std::vector<Mask> keep;
    // More than 0: the best this many rows (the fewest holes), with their coverage.
    std::size_t rows = 0;
    std::function<bool()> cancelled;         // asked now and then; yes keeps the best so far
    std::function<void(int rows)> improved;  // told each smaller complete wheel's size
    std::function<void()> checking;          // told when the search ends and the check begins
};

// What is known about a task regardless of the rows.
struct WheelFacts {
    int lowerBound = 0;
    std::string lowerBoundKind;    // "schoenheim", "fueredi-szekely-zubor", "turan", "count"
    std::optional<int> bestKnown;  // published size, where one exists
    double conditionProbability = 0;
    // Every number 1..59 is in the pool and none is a key number: every draw has all six in
    // it, so "t if p" promises no more than "t if 6".
    bool sameAsPSix = false;
};
WheelFacts FactsOf(const WheelTask& task);

// How the rows of a wheel were found.
enum class BuildMethod {
    None,
    Published,          // the published "2 if 6" on all 59 numbers
    OneRow,             // one row holds the whole pool's guarantee
    Search,             // the local search on the whole pool
    KeptRowsCompleted,  // the player's rows, completed by the search
    BestRows,           // the best rows of a given number
    GroupSplit,         // the pool split into groups, each covered
    CoveringPlusRest,   // a covering of part of the pool and a guarantee on the rest
};

// Why nothing could be built.
enum class BuildProblem {
    None,
    NoConstructionFits,  // no construction for the task fits the memory of a search
};

struct BuiltWheel {
    std::vector<Mask> rows;     // numbers, key numbers included
    Verification verification;  // of exactly these rows
    BuildMethod method = BuildMethod::None;
    BuildProblem problem = BuildProblem::None;
    bool cancelled = false;
    bool cutShort = false;  // the wall-clock cap ended the search before its work budget
    // The share of the draws meeting the condition in which some row reaches t (1 for a
    // complete wheel); with BuildOptions::rows also that of as many random rows of the pool.
    double coverage = 0;
    std::optional<double> randomCoverage;
    double seconds = 0;
};

BuiltWheel BuildWheel(const WheelTask& task, const BuildOptions& options);

// The share of the draws meeting the task's condition (at least p of the six drawn among the
// pool's numbers other than the key numbers) in which some row holds t of them, counted exactly
// over every draw.
double Coverage(const std::vector<Mask>& rows, const WheelTask& task);

// The rows of a file or the sheet as a start to keep: none outside the pool, each with every key
// number. The first row that is not (counted from 1) and what is wrong with it.
struct KeptRowFault {
    std::size_t row = 0;
    Mask outside = 0;      // its numbers outside the pool
    Mask missingKeys = 0;  // the key numbers it lacks
};
std::optional<KeptRowFault> KeptRowsFault(const std::vector<Mask>& rows, const WheelTask& task);

// The exhaustive check of rows against a task (key numbers do not count as matches). Rows that
// are not six different numbers of 1..59 are refused (faultyRow) before anything is checked.
Verification CheckWheel(const std::vector<Mask>& rows, const WheelTask& task,
                        const std::function<bool()>& cancelled = {});

}  // namespace zw::wheel
