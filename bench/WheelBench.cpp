// The check of a guarantee: "2 if 6" on all 59 numbers with the 27 published rows, proved over
// all 45,057,474 draws, by Ziehwerk's check beside the plain loop that tests every draw against
// every row with a popcount.
#include <benchmark/benchmark.h>

#include "support/WheelPlain.h"
#include "wheel/Constructions.h"
#include "wheel/Verification.h"
#include "wheel/WheelBuilder.h"

namespace {

using namespace zw::wheel;

void BM_WheelVerifyTwoIfSixOn59(benchmark::State& state) {
    const auto rows = TwoIfSixOnAll59();
    for (auto _ : state) {
        const Verification check = Verify(rows, kAllNumbers, 2, 6);
        if (!check.verified || check.checked != 45'057'474u)
            state.SkipWithError("the 27 rows did not verify");
        benchmark::DoNotOptimize(check.holes);
    }
}
BENCHMARK(BM_WheelVerifyTwoIfSixOn59)->Unit(benchmark::kMillisecond);

void BM_WheelPlainLoopTwoIfSixOn59(benchmark::State& state) {
    const auto rows = TwoIfSixOnAll59();
    for (auto _ : state) {
        const auto plain = zw::test::CheckPlainly(rows, kAllNumbers, 2, 6);
        if (plain.holes != 0 || plain.subsets != 45'057'474u)
            state.SkipWithError("the plain loop found holes");
        benchmark::DoNotOptimize(plain.holes);
    }
}
BENCHMARK(BM_WheelPlainLoopTwoIfSixOn59)->Unit(benchmark::kMillisecond);

// The same rows without their last one: the check must find and list the holes.
void BM_WheelVerifyTwentySixRows(benchmark::State& state) {
    auto rows = TwoIfSixOnAll59();
    rows.pop_back();
    for (auto _ : state) {
        const Verification check = Verify(rows, kAllNumbers, 2, 6);
        if (check.holes == 0)
            state.SkipWithError("26 rows verified");
        benchmark::DoNotOptimize(check.holes);
    }
}
BENCHMARK(BM_WheelVerifyTwentySixRows)->Unit(benchmark::kMillisecond);

// Sizes reached with a budget of work (what one idle core does in that many seconds, counted in
// the search's own decisions), seed 1, one thread: the same rows on any machine, idle or busy
// (the wall-clock cap is set out of reach). The rows are the figure; the processor time shown
// is what an idle core needs for them, the wall time what this machine took.
void BM_WheelBuild(benchmark::State& state, const char* pool, const char* guarantee,
                   double seconds) {
    const WheelTask task = ParseWheelTask(pool, guarantee, "");
    BuildOptions options;
    options.seconds = seconds;
    options.capSeconds = 3600;
    const WheelFacts facts = FactsOf(task);
    for (auto _ : state) {
        const BuiltWheel wheel = BuildWheel(task, options);
        if (!wheel.verification.verified)
            state.SkipWithError("the wheel built has holes");
        const auto rows = static_cast<double>(wheel.rows.size());
        state.counters["rows"] = rows;
        state.counters["lowerBound"] = facts.lowerBound;
        state.counters["bestKnown"] = facts.bestKnown.value_or(0);
        if (facts.bestKnown)
            state.counters["overBestKnown"] = rows / *facts.bestKnown;
        state.counters["workSeconds"] = seconds;
    }
}
BENCHMARK_CAPTURE(BM_WheelBuild, C20_6_3, "1-20", "3if3", 10.0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WheelBuild, C30_6_3, "1-30", "3if3", 10.0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WheelBuild, L27_6_4_3, "1-27", "3if4", 10.0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WheelBuild, ThreeIfSixOn59, "1-59", "3if6", 10.0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
