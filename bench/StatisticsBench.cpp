// The statistics on a history of 3,000 draws, beside a bare pass over the same draws, so that
// the figures read as ratios: what a statistic costs beyond reading the snapshot once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "BenchSupport.h"
#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/ZiehungsDatei.h"
#include "stats/Distribution.h"
#include "stats/NeighbourGroups.h"
#include "support/FakePlatform.h"
#include "ui/MainForm.h"

namespace {

using namespace zw;

constexpr int kDraws = 3000;

struct Fixture {
    bench::SyntheticHome history{kDraws};
    test::FakePlatform platform;
    MainForm main{platform, history.home(), "/nonexistent/settings.reg"};

    Fixture() {
        main.form["DateTimePicker2"].date = DateFromCivil(1994, 11, 1);
        main.form["DateTimePicker1"].date = DateFromCivil(2030, 1, 1);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SnapshotPass(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        long long sum = 0;
        for (const TZiehung& z : CurrentDraws(f.main.form.DatabasePath())->draws)
            sum += z.Zahlen[0];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SnapshotPass);

void BM_NumberDistribution(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        SpeedButton2Click(f.main.form);
    state.counters["points"] = static_cast<double>(f.main.form.Chart1.Series2.Count());
}
BENCHMARK(BM_NumberDistribution);

void BM_PairStatistic(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        Button2Click(f.main.form);
    state.counters["points"] = static_cast<double>(f.main.form.Chart1.Series2.Count());
}
BENCHMARK(BM_PairStatistic);

}  // namespace
