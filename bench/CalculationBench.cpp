// The calculation run on the real draw history and on 3,000 made-up draws: with the default
// options (twelve rows), and with a rule set that can never be met, so that the whole budget of
// 50,000 attempts is spent and nearly every attempt reaches the history tests, which read the
// draws once each. The last pair reads the draws record by record from the file for every history
// test, as a plain reading would; the ratio between the two is the point.
#include <benchmark/benchmark.h>

#include "BenchHistories.h"
#include "draws/TippSchein.h"
#include "generator/CalculationRun.h"
#include "support/FakePlatform.h"
#include "support/HistoryRuleChecksPlain.h"
#include "ui/MainForm.h"

namespace zw::bench {

namespace {

enum class Reading { Snapshot, RecordByRecord };

class Calculation {
public:
    Calculation(const std::string& home, Reading reading)
        : m_main(m_platform, home, "/nonexistent/ziehwerk-bench.reg") {
        m_platform.todayDate = LastDrawDate(home) + 1;
        StartupOptions startup;
        startup.runUpdate = false;
        m_main.FormShow({}, startup);
        m_calls = ProgramCalculationCalls();
        if (reading == Reading::RecordByRecord) {
            m_calls.rules.dreierodervierer = [](TForm1& f, const TipRow& r, int m, int g, int z) {
                return dreieroderviererPlain(f, {r[1], r[2], r[3], r[4], r[5], r[6]}, m,
                                             static_cast<std::int16_t>(g),
                                             static_cast<std::int16_t>(z));
            };
            m_calls.rules.Secheroderfuenfer = [](TForm1& f, const TipRow& r) {
                return SecheroderfuenferPlain(f, {r[1], r[2], r[3], r[4], r[5], r[6]});
            };
        }
        // Count the attempts that reach the history tests: each of them asks rule 10 first.
        auto first = m_calls.rules.dreierodervierer;
        m_calls.rules.dreierodervierer = [this, first](TForm1& f, const TipRow& r, int m, int g,
                                                       int z) {
            if (g == f.Pos(17) && z == f.Pos(18))
                ++m_reachedHistory;
            return first(f, r, m, g, z);
        };
    }

    // Six primes hold at most one even number, so no candidate passes. The limits on numbers of
    // the second and third last draw are off, so that nearly every attempt gets past the cheap
    // rules to the history tests.
    void makeImpossible() {
        TForm1& f = m_main.form;
        f.CheckBox(22).checked = true;
        f.SetPosition(10, 6);
        f.CheckBox(25).checked = true;
        f.SetPosition(15, 2);
        f.CheckBox(5).checked = false;
        f.CheckBox(23).checked = false;
        f.SetPosition(7, 50);
    }

    int run() {
        m_main.form.RandSeed = 12345;
        m_reachedHistory = 0;
        return Label28Click(m_main.form, m_main.Form6, m_calls).runs;
    }

    long reachedHistory() const { return m_reachedHistory; }
    TForm1& form() { return m_main.form; }

private:
    test::FakePlatform m_platform;
    MainForm m_main;
    CalculationCalls m_calls;
    long m_reachedHistory = 0;
};

const std::string& Home(const benchmark::State& state) {
    return state.range(0) == 0 ? RealHistoryHome() : SyntheticHistoryHome();
}

void Report(benchmark::State& state, Calculation& calculation, int runs) {
    state.SetLabel(state.range(0) == 0 ? "real history" : "3,000 made-up draws");
    state.counters["attempts"] = runs;
    state.counters["reachedHistory"] = static_cast<double>(calculation.reachedHistory());
    int filled = 0;
    for (const TippRow& row : kTippSchein)
        filled += calculation.form().Edit(row.fields[0]).text.empty() ? 0 : 1;
    state.counters["rowsFilled"] = filled;
    state.counters["attemptsPerSecond"] =
        benchmark::Counter(runs, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DefaultOptions(benchmark::State& state) {
    Calculation calculation(Home(state), Reading::Snapshot);
    int runs = 0;
    for (auto _ : state)
        runs = calculation.run();
    Report(state, calculation, runs);
}
BENCHMARK(BM_DefaultOptions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImpossibleRules(benchmark::State& state) {
    Calculation calculation(Home(state), Reading::Snapshot);
    calculation.makeImpossible();
    int runs = 0;
    for (auto _ : state)
        runs = calculation.run();
    Report(state, calculation, runs);
}
BENCHMARK(BM_ImpossibleRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImpossibleRulesRecordByRecord(benchmark::State& state) {
    Calculation calculation(Home(state), Reading::RecordByRecord);
    calculation.makeImpossible();
    int runs = 0;
    for (auto _ : state)
        runs = calculation.run();
    Report(state, calculation, runs);
}
BENCHMARK(BM_ImpossibleRulesRecordByRecord)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zw::bench
