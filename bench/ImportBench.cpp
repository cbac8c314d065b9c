// The import of 100,000 rows into an empty database, oldest first and newest first (the order of
// the operator's history file). The rows are sorted before the one merge pass, so the two orders
// should cost about the same; compare the two lines of one run.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchSupport.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"

namespace zw::bench {
namespace {

constexpr int kRows = 100000;

void ImportRows(benchmark::State& state, bool newestFirst) {
    SyntheticHome home(0);
    auto rows = test::SyntheticDraws(kRows, 34657, 15);
    if (newestFirst)
        std::reverse(rows.begin(), rows.end());
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(home.database());
        state.ResumeTiming();
        const ImportResult result = MergeDraws(home.database(), rows);
        if (result.added != kRows)
            state.SkipWithError("not every row was added");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_CAPTURE(ImportRows, oldest_first, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportRows, newest_first, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zw::bench
