// The two analyses of the draw history on the real history, each beside an estimate of the same
// work with the draws read record by record from the file, as a plain reading would:
// - the parameter analysis over the 6/59 era (from 10.10.2015) with the default options: one
//   calculation run per draw. Its record-by-record figure runs the history tests of the run
//   record by record on the last 40 draws of the era and scales the time per draw up;
// - the similarity analysis over the whole history, stop count 7, every earlier draw in the date
//   window. Its record-by-record figure reads the file record by record for the comparisons with
//   the earlier draws of the last 150 draws and scales the time per draw up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchHistories.h"
#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/TippSchein.h"
#include "draws/ZiehungsDatei.h"
#include "form/Zettelcheck.h"
#include "generator/ParameterAnalysis.h"
#include "generator/SimilarityAnalysis.h"
#include "support/FakePlatform.h"
#include "support/HistoryRuleChecksPlain.h"
#include "ui/MainForm.h"

namespace zw::bench {

namespace {

// The run's seconds per iteration, scaled by factor.
benchmark::Counter ScaledSeconds(double factor) {
    return benchmark::Counter(
        1 / factor, benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate |
                                              benchmark::Counter::kInvert));
}

double EraStart() {
    return DateFromCivil(2015, 10, 10);
}

class Analyses {
public:
    Analyses() : m_main(m_platform, RealHistoryHome(), "/nonexistent/ziehwerk-bench.reg") {
        m_platform.todayDate = LastDrawDate(RealHistoryHome()) + 1;
        StartupOptions startup;
        startup.runUpdate = false;
        m_main.FormShow({}, startup);
        // Test.txt is written to the current folder.
        std::filesystem::current_path(RealHistoryHome());
    }

    ParameterAnalysisResult parameters(double from, const CalculationCalls& calls) {
        m_platform.inputAnswers.push_back("4711");
        m_main.form["DateTimePicker1"].date = from;
        return BitBtn9Click(m_main.form, m_main.Form6, m_main.analysis, calls);
    }

    SimilarityAnalysisResult similarity(double from) {
        m_platform.inputAnswers.push_back("7");
        m_main.form["DateTimePicker2"].date = kEarliestPickerDate;
        m_main.form["DateTimePicker1"].date = from;
        return BitBtn19Click(m_main.form, m_main.analysis);
    }

    TForm1& form() { return m_main.form; }

private:
    test::FakePlatform m_platform;
    MainForm m_main;
};

std::vector<TZiehung> RealDraws() {
    return ReadAllDraws(RealHistoryHome() + "ZahlenUK.dat");
}

void BM_ParameterAnalysisFromTheEra(benchmark::State& state) {
    Analyses analyses;
    ParameterAnalysisResult result;
    for (auto _ : state)
        result = analyses.parameters(EraStart(), ProgramCalculationCalls());
    state.counters["draws"] = result.draws;
    state.counters["rows"] = static_cast<double>(result.settings.rows());
    state.SetLabel("real history from 10.10.2015");
}
BENCHMARK(BM_ParameterAnalysisFromTheEra)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ParameterAnalysisFromTheEraRecordByRecord(benchmark::State& state) {
    Analyses analyses;
    CalculationCalls calls = ProgramCalculationCalls();
    calls.rules.dreierodervierer = [](TForm1& f, const TipRow& r, int m, int g, int z) {
        return dreieroderviererPlain(f, {r[1], r[2], r[3], r[4], r[5], r[6]}, m,
                                     static_cast<std::int16_t>(g), static_cast<std::int16_t>(z));
    };
    calls.rules.Secheroderfuenfer = [](TForm1& f, const TipRow& r) {
        return SecheroderfuenferPlain(f, {r[1], r[2], r[3], r[4], r[5], r[6]});
    };
    const auto draws = RealDraws();
    int eraDraws = 0;
    for (const TZiehung& z : draws)
        eraDraws += z.Datum > EraStart() ? 1 : 0;
    const double from = draws[draws.size() - 41].Datum;
    ParameterAnalysisResult result;
    for (auto _ : state)
        result = analyses.parameters(from, calls);
    state.counters["draws"] = result.draws;
    state.counters["estimatedEraSeconds"] =
        ScaledSeconds(static_cast<double>(eraDraws + 1) / result.draws);
    state.SetLabel("last 40 draws; estimatedEraSeconds = the era at this speed");
}
BENCHMARK(BM_ParameterAnalysisFromTheEraRecordByRecord)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SimilarityAnalysisWholeHistory(benchmark::State& state) {
    Analyses analyses;
    const double first = RealDraws().front().Datum;
    SimilarityAnalysisResult result;
    for (auto _ : state)
        result = analyses.similarity(first);
    long compared = 0;
    for (int n : result.tables[0])
        compared += n;
    state.counters["comparedWithEarlier"] = static_cast<double>(compared);
    state.SetLabel("real history, stop count 7");
}
BENCHMARK(BM_SimilarityAnalysisWholeHistory)->Iterations(3)->Unit(benchmark::kMillisecond);

// The comparisons with the earlier draws as a plain reading makes them: for each D the file read
// record by record, each record's numbers compared with row 1's texts.
void BM_SimilarityEarlierDrawsRecordByRecord(benchmark::State& state) {
    Analyses analyses;
    TForm1& form = analyses.form();
    const auto draws = RealDraws();
    const std::size_t stretch = 150;
    long counted = 0;
    for (auto _ : state) {
        for (std::size_t d = draws.size() - stretch; d < draws.size(); ++d) {
            const double dfb = draws[d].Datum;
            std::array<std::string, 6> row;
            for (std::size_t i = 0; i < 6; ++i)
                row[i] = std::to_string(draws[d].Zahlen[i]);
            TZiehungsDatei file;
            file.Oeffnen(form.DatabasePath());
            TZiehung z;
            while (!file.Ende()) {
                file.Lesen(z);
                if (!(kEarliestPickerDate <= z.Datum && z.Datum < dfb))
                    continue;
                for (std::size_t i = 1; i <= 8; ++i)
                    form.Zahl[i] = z.Zahlen[i - 1];
                Zettelcheck(form, row);
                counted += form.Gewinn;
            }
            file.Schliessen();
        }
    }
    benchmark::DoNotOptimize(counted);
    state.counters["estimatedWholeHistorySeconds"] =
        ScaledSeconds(static_cast<double>(draws.size() - 1) / stretch);
    state.SetLabel("last 150 draws; estimatedWholeHistorySeconds = all draws at this speed");
}
BENCHMARK(BM_SimilarityEarlierDrawsRecordByRecord)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zw::bench
