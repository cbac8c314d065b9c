// One history test of a candidate row on 3,000 draws: the snapshot with number masks against
// the plain record-by-record reading of the file. The row never reaches the stop count, so
// every test reads the whole history, as most candidate rows of a calculation do.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "evaluation/HistoryRuleChecks.h"
#include "support/HistoryRuleChecksPlain.h"

namespace zw::bench {
namespace {

constexpr int kDraws = 3000;

template <bool (*Test)(TForm1&, const std::array<int, 6>&)>
void SecheroderfuenferOn3000Draws(benchmark::State& state) {
    BenchForm bench(kDraws);
    bench.form.SetPosition(6, 5);
    const std::array<int, 6> tip = {4, 11, 23, 36, 47, 58};
    if (!Test(bench.form, tip)) {
        state.SkipWithError("the row reaches five hits somewhere in the history");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Test(bench.form, tip));
    state.SetItemsProcessed(state.iterations());
    state.counters["draws"] = kDraws;
}

template <bool (*Test)(TForm1&, const std::array<int, 6>&, int, std::int16_t, std::int16_t)>
void DreieroderviererOver10Draws(benchmark::State& state) {
    BenchForm bench(kDraws);
    const std::array<int, 6> tip = {4, 11, 23, 36, 47, 58};
    for (auto _ : state)
        benchmark::DoNotOptimize(Test(bench.form, tip, 6, 3, 10));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SecheroderfuenferOn3000Draws<Secheroderfuenfer>)->Name("Secheroderfuenfer/snapshot");
BENCHMARK(SecheroderfuenferOn3000Draws<SecheroderfuenferPlain>)
    ->Name("Secheroderfuenfer/record_by_record");
BENCHMARK(DreieroderviererOver10Draws<dreierodervierer>)->Name("dreierodervierer/snapshot");
BENCHMARK(DreieroderviererOver10Draws<dreieroderviererPlain>)
    ->Name("dreierodervierer/record_by_record");

}  // namespace
}  // namespace zw::bench
