#include "generator/SimilarityAnalysis.h"

#include <bit>
#include <filesystem>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/RichText.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "evaluation/HistorySearch.h"
#include "evaluation/Positioning.h"
#include "form/DrawNavigation.h"
#include "form/DrawView.h"
#include "form/Zettelcheck.h"
#include "generator/TipSheet.h"
#include "platform/BusyCursor.h"

namespace zw {

const char* const kSimilarityReportName = "Test.rtf";

namespace {

constexpr const char* kTipPage = "TabSheet1";

// Six different numbers 1..63 as a bit set, or 0 when they are not (then every comparison goes
// through the row check itself).
std::uint64_t PlainMask(const std::array<std::optional<int>, 6>& numbers) {
    std::uint64_t mask = 0;
    for (const auto& n : numbers) {
        if (!n || *n < 1 || *n > 63)
            return 0;
        mask |= std::uint64_t{1} << *n;
    }
    return std::popcount(mask) == 6 ? mask : 0;
}

class SimilarityAnalysis {
public:
    SimilarityAnalysis(TForm1& form, AnalysisProgress& progress)
        : m_form(form), m_progress(progress) {}

    SimilarityAnalysisResult run() {
        AnalysisWindowState window(m_form, m_progress);
        const bool positioned = PositionedForAnalysis(m_form);
        m_form.ActivePage = kTipPage;
        double limit = m_form.Datum1 + 10;
        if (!positioned)
            return m_result;

        const auto stopCount =
            AskStopCount(m_form, m_form.Message(39) + "\n" + ReplacesRowsNote(m_form));
        if (!stopCount) {
            window.sayCancelled();
            m_result.end = AnalysisEnd::Cancelled;
            return m_result;
        }
        m_stopCount = *stopCount;
        {
            const BusyCursor busy(m_form.platform);
            m_progress.total = drawsFromView();
            ReplaySteps steps(CurrentDraws(m_form.DatabasePath())->draws.size());
            while (limit > m_form.Datum1) {
                if (!steps.next()) {
                    SayReplayStopped(m_form, steps.made() - 1, m_form["DateTimePicker1"].date);
                    break;
                }
                const Step done = m_progress.cancelRequested ? Step::Declined : step(limit);
                if (done == Step::Declined) {
                    window.sayCancelled();
                    m_result.end = AnalysisEnd::Cancelled;
                    return m_result;
                }
                m_progress.done = m_progress.total - drawsFromView();
                m_form.platform.processEvents();
                if (done == Step::LastDraw)
                    break;
            }
        }
        writeReport();
        return m_result;
    }

private:
    // Draws from the one in view to the last but one: the D still to come.
    int drawsFromView() {
        const auto snapshot = CurrentDraws(m_form.DatabasePath());
        const auto& draws = snapshot->draws;
        int count = 0;
        for (auto it = draws.rbegin(); it != draws.rend() && it->Datum >= m_form.Datum1; ++it)
            ++count;
        return std::max(count - 1, 0);
    }

    enum class Step {
        Next,      // D compared; the view moved on to the next D
        LastDraw,  // D compared; no later draw may be shown (the end, or its weekdays are off)
        Declined,  // the user said "No" at a question
    };

    // One draw D.
    Step step(double& limit) {
        SpeedButton11Click(m_form);
        const TippRow& row1 = kTippSchein[0];
        for (std::size_t i = 0; i < 6; ++i)
            m_form.SetTipField(row1.fields[i], std::to_string(m_form.Zahl[i + 1]));
        m_form.StatusBar1[0] = FormatDate(limit);
        m_form.StatusBar1[1] = FormatDate(m_form.Datum1);
        m_form.platform.processEvents();

        if (!compareWithEarlierDraws(limit))
            return Step::Declined;
        return compareWithNextDraws() ? Step::Next : Step::LastDraw;
    }

    // T0: every record of the window before D, without the weekday filter.
    bool compareWithEarlierDraws(double& limit) {
        const auto snapshot = CurrentDraws(m_form.DatabasePath());
        const auto& draws = snapshot->draws;
        m_form.Chart1.BeginSeries2();
        m_form.dfb = m_form["DateTimePicker1"].date;

        const auto texts = RowTexts(m_form, 0);
        std::array<std::optional<int>, 6> numbers;
        for (std::size_t i = 0; i < 6; ++i)
            numbers[i] = StrToIntPlain(texts[i]);
        const std::uint64_t rowMask = PlainMask(numbers);

        const TZiehung* last = nullptr;
        for (std::size_t k = 0; k < draws.size(); ++k) {
            const TZiehung& draw = draws[k];
            if (!(m_form.aktDatum <= draw.Datum && draw.Datum < m_form.dfb))
                continue;
            last = &draw;
            // Six different numbers on both sides: the shared ones are the row check's hits.
            const int hits = rowMask != 0 && std::popcount(snapshot->mainMasks[k]) == 6
                                 ? std::popcount(rowMask & snapshot->mainMasks[k])
                                 : checkedHits(draw, texts);
            if (hits >= 0 && hits <= 6)
                ++m_result.tables[0][static_cast<std::size_t>(hits)];
            if (hits >= m_stopCount) {
                show(draw, texts);
                const std::string question =
                    m_form.Message(6) + FormatDate(draw.Datum) + "  " + m_form.Message(7);
                if (!m_form.platform.askYesNo(question, m_form.Message(8)))
                    return false;
            }
        }
        // The record read last stays in Datum1 and Zahl, as a record-by-record reading leaves it.
        if (last)
            show(*last, texts);
        if (!draws.empty())
            limit = draws.back().Datum;
        return true;
    }

    int checkedHits(const TZiehung& draw, const std::array<std::string, 6>& texts) {
        TakeDrawNumbers(m_form, draw);
        Zettelcheck(m_form, texts);
        return m_form.Gewinn;
    }

    void show(const TZiehung& draw, const std::array<std::string, 6>& texts) {
        m_form.Datum1 = draw.Datum;
        TakeDrawNumbers(m_form, draw);
        Zettelcheck(m_form, texts);
    }

    // Row 1's hits in the draw in view, leaving the sheet's check state as the step left it.
    int rowOneHits() {
        const CheckStateKept kept(m_form);
        Zettelcheck(m_form, RowTexts(m_form, 0));
        return m_form.Gewinn;
    }

    void count(std::size_t table) {
        const int hits = rowOneHits();
        if (hits >= 0 && hits <= 6)
            ++m_result.tables[table][static_cast<std::size_t>(hits)];
    }

    // Moves forward once; true when the view reached a later draw.
    bool forward() {
        Control& picker = m_form["DateTimePicker1"];
        const double before = picker.date;
        SpeedButton7Click(m_form, EndNote::Keep);
        return picker.date > before;
    }

    // T1..T3: up to three steps forward, then back to the draw after D, the next D. False when
    // the view cannot move past D: then there is no next D.
    bool compareWithNextDraws() {
        Control& picker = m_form["DateTimePicker1"];
        const bool first = forward();
        const double afterFirst = picker.date;
        if (first) {
            count(1);
            if (forward()) {
                count(2);
                if (forward()) {
                    count(3);
                    SpeedButton6Click(m_form, EndNote::Keep);
                }
                SpeedButton6Click(m_form, EndNote::Keep);
            }
        }
        picker.date = afterFirst;
        return first;
    }

    void writeReport() {
        const auto lines = SimilarityReportLines(m_form, m_result.tables);
        Control& richEdit = m_form["RichEdit1"];
        richEdit.text = JoinLinesCrLf(lines);
        const std::string path = m_form.Home + kSimilarityReportName;
        SaveAndOpenReport(m_form, path, RichTextDocument(lines));
        m_result.path = path;
        m_result.end = AnalysisEnd::Report;
    }

    TForm1& m_form;
    AnalysisProgress& m_progress;
    int m_stopCount = 6;
    SimilarityAnalysisResult m_result;
};

}  // namespace

SimilarityAnalysisResult BitBtn19Click(TForm1& form, AnalysisProgress& progress) {
    return SimilarityAnalysis(form, progress).run();
}

}  // namespace zw
