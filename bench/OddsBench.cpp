// The exact odds of 12 to 10,000 rows over all 45,057,474 draws: the enumeration against the plain
// loop over every draw and every row. Both give the same counts; the benchmark says so.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "odds/OutcomeCounts.h"
#include "support/OddsPlain.h"

namespace zw::bench {
namespace {

std::vector<odds::RowMask> RandomRows(int count) {
    std::mt19937_64 random(static_cast<std::uint64_t>(count));
    std::uniform_int_distribution<int> number(1, odds::kHighestNumber);
    std::vector<odds::RowMask> rows;
    while (static_cast<int>(rows.size()) < count) {
        odds::RowMask row = 0;
        while (std::popcount(row) < odds::kNumbersPerRow)
            row |= odds::NumberBit(number(random));
        rows.push_back(row);
    }
    return rows;
}

void Enumeration(benchmark::State& state) {
    const auto rows = RandomRows(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(odds::CountOutcomes(rows));
    state.counters["rows"] = static_cast<double>(rows.size());
}

// Runs once; its counts must be the enumeration's before the two times mean anything.
void PlainLoop(benchmark::State& state) {
    const auto rows = RandomRows(static_cast<int>(state.range(0)));
    odds::OutcomeCounts plain;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain = odds::CountOutcomesPlain(rows));
    if (!(plain == odds::CountOutcomes(rows)))
        state.SkipWithError("the enumeration and the plain loop disagree");
    state.counters["rows"] = static_cast<double>(rows.size());
}

// 10,000 rows: the most the window and the command line count.
BENCHMARK(Enumeration)
    ->Name("Odds/enumeration")
    ->Arg(12)
    ->Arg(300)
    ->Arg(600)
    ->Arg(2'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoop)
    ->Name("Odds/every_draw_every_row")
    ->Arg(12)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zw::bench
