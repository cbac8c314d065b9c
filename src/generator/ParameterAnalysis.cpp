#include "generator/ParameterAnalysis.h"

#include <algorithm>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "evaluation/Positioning.h"
#include "form/CalculationOptions.h"
#include "form/StatusTexts.h"
#include "form/Zettelcheck.h"
#include "generator/ChanceRows.h"
#include "generator/RandomGenerator.h"

namespace zw {

const char* const kParameterReportName = "Test.txt";

namespace {

// The number list review would stop every calculation of the replay: it is unticked and locked
// while the analysis runs, then put back as it was.
class ListReviewOff {
public:
    explicit ListReviewOff(TForm1& form)
        : m_box(CalculationOptions(form).ReviewPoolBox()),
          m_checked(m_box.checked),
          m_enabled(m_box.enabled) {
        m_box.checked = false;
        m_box.enabled = false;
    }
    ~ListReviewOff() {
        m_box.checked = m_checked;
        m_box.enabled = m_enabled;
    }
    ListReviewOff(const ListReviewOff&) = delete;
    ListReviewOff& operator=(const ListReviewOff&) = delete;

private:
    Control& m_box;
    const bool m_checked;
    const bool m_enabled;
};

// Draws after a date, in the sorted file: the replay's progress is how many of them it has
// passed.
int DrawsAfter(const std::vector<TZiehung>& draws, double date) {
    const auto first = std::upper_bound(draws.begin(), draws.end(), date,
                                        [](double d, const TZiehung& z) { return d < z.Datum; });
    return static_cast<int>(draws.end() - first);
}

class ParameterAnalysis {
public:
    ParameterAnalysis(TForm1& form, Form6Host& dialogs, AnalysisProgress& progress,
                      const CalculationCalls& calls)
        : m_form(form), m_dialogs(dialogs), m_progress(progress), m_calls(calls) {}

    ParameterAnalysisResult run() {
        AnalysisWindowState window(m_form, m_progress);
        const ListReviewOff listOff(m_form);
        double current = m_form["DateTimePicker1"].date;
        if (!PositionedForAnalysis(m_form))
            return m_result;

        const std::string suggestion = std::to_string(Random(m_form, 99999));
        const auto answer = m_form.platform.inputBox(
            m_form.Message(30) + " (1-99999999)?",
            m_form.Message(31) + "\n" + ReplacesRowsNote(m_form), suggestion);
        if (!answer) {
            window.sayCancelled();
            m_result.end = AnalysisEnd::Cancelled;
            return m_result;
        }
        const auto lucky = StrToIntPlain(*answer);
        if (!lucky) {
            m_form.platform.showMessage(m_form.Message(34));
            return m_result;
        }
        // Taken as its 32-bit pattern, as the lucky-number button takes it.
        const auto seed = static_cast<std::uint32_t>(*lucky);
        m_form.RandSeed = seed;
        m_form.StatusBar1[1] = m_form.Message(31) + " " + std::to_string(*lucky);

        try {
            if (!replay(current, seed)) {
                window.sayCancelled();
                m_result.end = AnalysisEnd::Cancelled;
                return m_result;
            }
            writeReport();
        } catch (const ShownError& e) {
            fail(ErrorText(m_form, e.error()));
        }
        return m_result;
    }

private:
    // The lucky number was fine by now: the message names what went wrong instead.
    void fail(const std::string& reason) {
        m_form.platform.showMessage(
            FillIn(StatusText(m_form, "Die Parameteranalyse ist gescheitert: %1"), {reason}));
        m_result.end = AnalysisEnd::Failed;
    }

    // The replay loop; false when the user cancelled it.
    bool replay(double current, std::uint32_t seed) {
        std::optional<ChanceRows> chance;
        if (CalculationOptions(m_form).CompareWithRandomRows()) {
            chance.emplace(seed);
            m_result.control.emplace();
        }
        m_form.Gewinn = 4;  // the first step always calculates
        double previous = m_form.platform.today();
        const double start = current;
        m_progress.total = DrawsAfter(draws(), start);
        ReplaySteps steps(draws().size());

        while (previous != current) {
            if (m_progress.cancelRequested)
                return false;
            if (!steps.next()) {
                SayReplayStopped(m_form, steps.made() - 1, current);
                return true;
            }
            previous = current;
            m_form.RandSeed = seed;
            if (!CalculationOptions(m_form).RecalculateOnlyAfterThree() || m_form.Gewinn > 0) {
                Label28Click(m_form, m_dialogs, m_calls);
                ++m_result.calculations;
            }
            if (m_progress.cancelRequested)
                return false;  // the run was stopped for it: its rows are no result

            Control& picker = m_form["DateTimePicker1"];
            const CalculationOptions options(m_form);
            picker.date += options.SaturdayDraws() && options.WednesdayDraws() ? 3 : 6;
            SpeedButton5Click(m_form);
            const auto& all = draws();
            if (all.empty())
                throw IoError(
                    ErrorValue(ErrorKind::Status,
                               {kReadDrawsFirst}));  // the file was emptied under the replay
            // The positioning went back: a record ahead in the file is dated after a later one.
            if (picker.date < current) {
                SayReplayStopped(m_form, steps.made(), current);
                picker.date = current;
                SpeedButton5Click(m_form);  // back on the draw replayed last
                return true;
            }

            ++m_result.draws;
            m_form.Gewinn = 0;
            m_result.settings.add(picker.date, m_form.Statistik);
            for (std::size_t i = 3; i <= 6; ++i)
                m_form.Gewinn += m_form.Statistik[i][0] + m_form.Statistik[i][1];
            if (chance)
                checkChanceRows(*chance, picker.date);
            current = picker.date;

            m_progress.done = m_progress.total - DrawsAfter(all, current);
            m_form.platform.processEvents();
        }
        return true;
    }

    // As many random rows as the sheet had rows checked, against the same draw. The check state
    // of the sheet is the replay's trigger, so it is left as the sheet's check left it.
    void checkChanceRows(ChanceRows& chance, double drawDate) {
        int rows = 0;
        for (const auto& entry : m_form.Statistik)
            rows += entry[0] + entry[1];
        HitTable table{};
        {
            const CheckStateKept kept(m_form);
            for (int r = 0; r < rows; ++r) {
                Zettelcheck(m_form, chance.next());
                // A damaged draw (a number twice) can give more than six hits: no class for it.
                if (m_form.Gewinn >= 0 && m_form.Gewinn <= 6)
                    ++table[static_cast<std::size_t>(m_form.Gewinn)][m_form.Zusatz ? 1 : 0];
            }
        }
        m_result.control->add(drawDate, table);
    }

    void writeReport() {
        std::vector<std::string> lines =
            ParameterReportLines(m_form, m_result.settings, m_result.draws);
        if (m_result.control) {
            const auto control = ControlReportLines(m_form, m_result.settings, *m_result.control);
            lines.insert(lines.end(), control.begin(), control.end());
        }
        const std::string text = JoinLinesCrLf(lines);
        m_form["Memo1"].text = text;
        const std::string path = m_form.Home + kParameterReportName;
        SaveAndOpenReport(m_form, path,
                          EncodeText(text, WrittenTextEncoding(m_form.DescriptionEncoding)));
        m_result.path = path;
        m_result.end = AnalysisEnd::Report;
    }

    const std::vector<TZiehung>& draws() {
        m_snapshot = CurrentDraws(m_form.DatabasePath());
        return m_snapshot->draws;
    }

    TForm1& m_form;
    Form6Host& m_dialogs;
    AnalysisProgress& m_progress;
    const CalculationCalls& m_calls;
    std::shared_ptr<const DrawSnapshot> m_snapshot;
    ParameterAnalysisResult m_result;
};

}  // namespace

ParameterAnalysisResult BitBtn9Click(TForm1& form, Form6Host& dialogs, AnalysisProgress& progress,
                                     const CalculationCalls& calls) {
    return ParameterAnalysis(form, dialogs, progress, calls).run();
}

}  // namespace zw
