// The statistics on a history of 3,000 draws, beside a bare pass over the same draws, so that
// the figures read as ratios: what a statistic costs beyond reading the snapshot once.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "../tests/support/FakePlatform.h"
#include "core/Dates.h"
#include "core/DrawSnapshot.h"
#include "core/ZiehungsDatei.h"
#include "stats/Distribution.h"
#include "stats/NeighbourGroups.h"
#include "ui/MainForm.h"

namespace {

using namespace zw;

constexpr int kDraws = 3000;

// A program directory with 3,000 draws, Wednesdays and Saturdays from 1994 on, with numbers from
// a fixed linear congruential sequence.
class SyntheticHistory {
public:
    SyntheticHistory() {
        m_dir = std::filesystem::temp_directory_path() /
                ("ziehwerk-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::uint32_t state = 12345;
        auto next = [&state](int n) {
            state = state * 134775813U + 1U;
            return static_cast<int>((static_cast<std::uint64_t>(state) * n) >> 32);
        };
        TZiehungsDatei file;
        file.Anlegen((m_dir / "ZahlenUK.dat").string());
        double date = DateFromCivil(1994, 11, 19);
        for (int i = 0; i < kDraws; ++i) {
            TZiehung z;
            z.Datum = date;
            std::uint64_t used = 0;
            for (std::size_t k = 0; k < 7; ++k) {
                int n;
                do
                    n = next(59) + 1;
                while ((used >> n) & 1U);
                used |= std::uint64_t{1} << n;
                z.Zahlen[k] = static_cast<std::uint8_t>(n);
            }
            file.Schreiben(z);
            date += (i % 2 == 0) ? 4 : 3;  // Saturday, Wednesday, Saturday ...
        }
        file.Schliessen();
    }
    ~SyntheticHistory() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string home() const { return m_dir.string() + "/"; }

private:
    std::filesystem::path m_dir;
};

struct Fixture {
    SyntheticHistory history;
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
