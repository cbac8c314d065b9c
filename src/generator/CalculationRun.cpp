/*
 * Runs the tip calculation started by Label28Click. It clears the sheet and builds a number pool
 * that the user reviews. It then fills the rows one by one, drawing random candidates from the
 * pool until one passes the rules, all within one budget of LaufMax candidates shared by every
 * row. CalculationRun holds the state of one run and goes through prepare, calculateRows and
 * finish. execute catches any exception once, puts back the options, caption, cursor and flags,
 * and rethrows. While a run is going, BitBtn4's caption is Message(16); a second Label28Click
 * clears it, and that is what stops the run.
 */
#include "generator/CalculationRun.h"

#include <algorithm>

#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "evaluation/Positioning.h"
#include "form/CalculationOptions.h"
#include "form/DrawNavigation.h"
#include "form/DrawView.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"
#include "generator/CalculationSettings.h"
#include "generator/PoolReview.h"
#include "generator/RandomGenerator.h"
#include "generator/TipSheet.h"

namespace zw {

namespace {

constexpr const char* kTipPage = "TabSheet1";

// Sorts places 1 to 6 in place by swapping; index 0 is never touched, and an all-zero row stays
// all zero.
void SortAscending(TipRow& row) {
    for (int i = 1; i <= 6; ++i)
        for (int j = i; j <= 6; ++j)
            if (row[i] > row[j])
                std::swap(row[i], row[j]);
}

int SumOf(const TipRow& row) {
    return row[1] + row[2] + row[3] + row[4] + row[5] + row[6];
}

DrawNumbers CurrentDrawNumbers(const TForm1& form) {
    DrawNumbers numbers{};
    for (int i = 1; i <= 8; ++i)
        numbers[i] = form.Zahl[i];
    return numbers;
}

// The options a run may change, as they were when it started.
struct SavedOptions {
    bool forcePair;
    int lastDrawLimit, secondLastDrawLimit, highWinHits;

    // Reads the four values at construction, and restore writes them back. Both finish and
    // restoreAfterFailure call restore, which undoes what attempts and relax loosened.
    explicit SavedOptions(const CalculationOptions& options)
        : forcePair(options.ForcePair()),
          lastDrawLimit(options.SharedWithDrawLimit(1)),
          secondLastDrawLimit(options.SharedWithDrawLimit(2)),
          highWinHits(options.HighWinHits()) {}

    void restore(CalculationOptions& options) const {
        options.SetForcePair(forcePair);
        options.SetSharedWithDrawLimit(1, lastDrawLimit);
        options.SetSharedWithDrawLimit(2, secondLastDrawLimit);
        options.SetHighWinHits(highWinHits);
    }
};

class CalculationRun {
public:
    // Members are initialised in declaration order: m_options is built before m_saved copies it,
    // and m_button before m_savedCaption reads its caption. Reordering these fields would read
    // members that are not yet built.
    CalculationRun(TForm1& form, Form6Host& dialogs, const CalculationCalls& calls)
        : m_form(form),
          m_options(form),
          m_dialogs(dialogs),
          m_calls(calls),
          m_button(form["BitBtn4"]),
          m_savedCaption(m_button.caption),
          m_saved(m_options) {}

    CalculationOutcome execute() {
        CalculationOutcome outcome{true, false, 0};
        m_button.caption = m_form.Message(16);
        m_form.Berechnunglaeuft = true;
        try {
            prepare();
            std::optional<NumberPool> pool =
                BuildPool(m_form, m_last, m_calls.statistics,
                          [this](TForm1& f, NumberPool& p) { return ReviewPool(f, m_dialogs, p); });
            if (!pool) {
                // Abandoned in the review: nothing else happens, the rows stay cleared.
                m_button.caption = m_savedCaption;
                m_form.sortieren = true;
                m_form.Berechnunglaeuft = false;
                if (CanUndoSheet(m_form))
                    m_form.StatusBar1[1] = UndoHint(m_form);
                outcome.abandoned = true;
                return outcome;
            }
            m_pool = *pool;
            // The history tests of the rules clear the chart as they go; afterwards it shows
            // the last statistic the pool was built from again, caption and bars together.
            m_poolChart = m_form.Chart1;
            calculateRows();
            finish();
        } catch (...) {
            restoreAfterFailure();
            throw;
        }
        outcome.runs = m_runs;
        return outcome;
    }

private:
    // True while BitBtn4 still shows Message(16); a stop request clears the caption, so this turns
    // false at the next check.
    bool running() const { return m_button.caption == m_form.Message(16); }

    void prepare() {
        m_form.sortieren = false;  // leaving a field during the run does not check the sheet
        TakeRunBudget(m_form);
        m_form.CalculationProgress = {0, m_form.LaufMax, 0};
        m_form.platform.setBusyCursor(true);
        // RememberSheet stores the sheet before SpeedButton11Click clears it, so the stored copy
        // is the sheet as it was before the run.
        m_last = LastThreeDraws(m_form);
        RememberSheet(m_form);
        SpeedButton11Click(m_form);
        m_rows = {};
    }

    void calculateRows() {
        m_form.StatusBar1[1] = m_form.Message(23);
        m_form.ActivePage = kTipPage;
        m_rowsDone = 0;
        m_runs = 0;
        for (int r = 1; r <= kTippRows; ++r) {
            const TippRow& layout = kTippSchein[static_cast<std::size_t>(r - 1)];
            TipRow row{};
            if (RowLocked(m_form, r - 1)) {
                row = lockedRow(r, layout);
            } else {
                // Row 1 is always tried; a later row is tried only while budget remains and its
                // zero-based index is below RowsToCalculate. For example, with 3 rows wanted, rows
                // 1 to 3 are tried and rows 4 to 12 are written as zeros.
                const bool requested =
                    r == 1 || (m_runs < m_form.LaufMax && r - 1 < m_options.RowsToCalculate());
                if (requested)
                    row = attempts(r);
                SortAscending(row);
                m_form.Label(layout.sumLabel).caption = std::to_string(SumOf(row));
            }
            // Locked rows and untried rows also go through settle, so m_rows holds every row
            // before the current one when the rules run.
            settle(r, layout, row);
        }
    }

    TipRow lockedRow(int r, const TippRow& layout) {
        TipRow row{};
        for (int i = 1; i <= 6; ++i) {
            // A locked row must hold six whole numbers; an empty or non-numeric field ends the
            // whole run with a ConversionError that names the row.
            const auto value = StrToIntPlain(m_form.Edit(layout.fields[i - 1]).text);
            if (!value)
                throw ConversionError(ErrorValue(ErrorKind::LockedRowIncomplete,
                                                 {std::to_string(r), m_form.Message(24)}));
            row[i] = *value;
        }
        return row;
    }

    // Draws candidates for row r until one passes the rules, the budget is used up or the run is
    // stopped. The budget counts candidates, not random draws.
    TipRow attempts(int r) {
        TipRow row{};
        // k is the next place to fill. drawCandidate fills up to place 6 and leaves k at 7, so an
        // accepted row ends the loop, while a rejected one resets row and k and the loop goes on.
        int k = 1;
        while (k < 7 && m_runs < m_form.LaufMax && running()) {
            m_form.platform.processEvents();
            ++m_runs;
            m_form.CalculationProgress = {m_runs, m_form.LaufMax, r};
            // m_runs counts over all rows, so the pair requirement is dropped exactly once, at
            // half the budget (run 50000 of 100000, for example), for the rest of the run.
            if (m_runs == m_form.LaufMax / 2)
                m_options.SetForcePair(false);
            if (r >= 3)
                relax();
            if (!drawCandidate(row, k)) {
                // Fewer than six different numbers: no row can ever be completed.
                m_runs = m_form.LaufMax;
                break;
            }
            const int sum = SumOf(row);
            SortAscending(row);
            showCandidate(r, row, sum);
            const RuleInput input{
                row, sum, m_rows, m_rowsDone, m_last.Last, m_last.SecondLast, m_last.ThirdLast};
            // Any nonzero result from FirstFailedRule rejects the candidate; the rules see the
            // rows settled so far through m_rows and m_rowsDone.
            if (FirstFailedRule(m_form, input, m_calls.rules) != 0) {
                row = {};
                k = 1;
            }
        }
        // A candidate accepted at the very last attempt is dropped too.
        if (m_runs >= m_form.LaufMax)
            row = {};
        return row;
    }

    // With a LaufMax of 100000, HighWinHits becomes 6 at run 80000; at run 90000 the limits for
    // the second-last and last draw become 2 and 1, and at run 95000 they become 3 and 2. With a
    // budget under 20000, some thresholds are negative and never equal m_runs, so those steps
    // never happen.
    void relax() {
        const int budget = m_form.LaufMax;
        if (m_runs == budget - 20000)
            m_options.SetHighWinHits(6);
        if (m_runs == budget - 10000) {
            m_options.SetSharedWithDrawLimit(2, 2);
            m_options.SetSharedWithDrawLimit(1, 1);
        }
        if (m_runs == budget - 5000) {
            m_options.SetSharedWithDrawLimit(2, 3);
            m_options.SetSharedWithDrawLimit(1, 2);
        }
    }

    bool drawCandidate(TipRow& row, int& k) {
        // The pool is only assigned in execute, before calculateRows, so its count of distinct
        // numbers is taken once per run and kept.
        if (!m_poolChecked) {
            m_poolChecked = true;
            m_poolUsable = m_pool.DifferentNumbers() >= 6;
        }
        if (!m_poolUsable)
            return false;
        while (row[6] == 0) {
            // Random gets PoolCount + 1, and its result indexes cells directly. A number already
            // in places 1 to k-1 is zeroed so that place k is drawn again, and the loop runs until
            // place 6 holds a number.
            const int p = Random(m_form, m_pool.PoolCount + 1);
            row[k] = m_pool.cells[static_cast<std::size_t>(p)];
            for (int i = 1; i < k; ++i)
                if (row[i] == row[k])
                    row[k] = 0;
            if (row[k] != 0)
                ++k;
        }
        return true;
    }

    void showCandidate(int r, const TipRow& row, int sum) {
        // For row 2 holding 3 7 12 19 30 41, the text reads "2.", then Message(24), then ":  3 7
        // 12  19  30  41", then the cross-sum word and 112.
        std::string text = std::to_string(r) + "." + m_form.Message(24) + ":  " +
                           std::to_string(row[1]) + " " + std::to_string(row[2]);
        for (int i = 3; i <= 6; ++i)
            text += "  " + std::to_string(row[i]);
        text += "  " + StatusText(m_form, kCrossSumWord) + " " + std::to_string(sum);
        m_form.StatusBar1[1] = std::move(text);
    }

    void settle(int r, const TippRow& layout, const TipRow& row) {
        m_form.ActivePage = kTipPage;
        for (int i = 1; i <= 6; ++i)
            m_form.SetTipField(layout.fields[i - 1], std::to_string(row[i]));
        m_rowsDone = r;
        m_rows[r] = row;
    }

    void finish() {
        // Used up or stopped: at least one wanted row stayed empty.
        const bool endedEmpty = m_runs >= m_form.LaufMax || !running();
        m_form.sortieren = true;
        m_form.platform.setBusyCursor(false);
        // The status shows Message 25 when the budget ran out and 26 otherwise. The undo hint is
        // added only when a wanted row stayed empty and CanUndoSheet allows an undo.
        m_form.StatusBar1[1] = m_form.Message(m_runs >= m_form.LaufMax ? 25 : 26);
        if (endedEmpty && CanUndoSheet(m_form))
            m_form.StatusBar1[1] += " – " + UndoHint(m_form);
        // Options are put back before SpeedButton5Click and Komplettcheck run, and the pool's
        // chart is restored last, after the draw display has been reset.
        m_saved.restore(m_options);
        m_button.caption = m_savedCaption;
        m_form.Berechnunglaeuft = false;
        SpeedButton5Click(m_form);
        Komplettcheck(m_form);
        restoreChart();
    }

    void restoreChart() {
        if (m_poolChart)
            m_form.Chart1 = *m_poolChart;
    }

    void restoreAfterFailure() {
        restoreChart();
        m_saved.restore(m_options);
        m_button.caption = m_savedCaption;
        m_form.sortieren = true;
        m_form.platform.setBusyCursor(false);
        m_form.Berechnunglaeuft = false;
        // The history tests leave another draw in Zahl: show the draw of the end date again. The
        // failure that got us here is what the user hears of, not a second one from this.
        try {
            SpeedButton5Click(m_form);
        } catch (const IoError&) {
        } catch (const ConversionError&) {
        }
    }

    TForm1& m_form;
    CalculationOptions m_options;
    Form6Host& m_dialogs;
    const CalculationCalls& m_calls;
    Control& m_button;
    const std::string m_savedCaption;
    const SavedOptions m_saved;

    LastDraws m_last;
    NumberPool m_pool;
    std::optional<TChart> m_poolChart;
    bool m_poolChecked = false;
    bool m_poolUsable = false;
    std::array<TipRow, 13> m_rows{};
    int m_rowsDone = 0;
    int m_runs = 0;
};

}  // namespace

// Shows the draw at the end date, then steps back twice to collect the two draws before it. It
// then puts the picker's date back and shows that draw again, so the form ends on the end-date
// draw.
LastDraws LastThreeDraws(TForm1& form) {
    Control& endPicker = form["DateTimePicker1"];
    const double endDate = endPicker.date;
    LastDraws last;
    SpeedButton5Click(form);
    last.Last = CurrentDrawNumbers(form);
    SpeedButton6Click(form, EndNote::Keep);
    last.SecondLast = CurrentDrawNumbers(form);
    SpeedButton6Click(form, EndNote::Keep);
    last.ThirdLast = CurrentDrawNumbers(form);
    // A date the picker refuses is ignored.
    if (endDate >= endPicker.minDate)
        endPicker.date = endDate;
    SpeedButton5Click(form);
    return last;
}

CalculationOutcome Label28Click(TForm1& form, Form6Host& dialogs, const CalculationCalls& calls) {
    Control& button = form["BitBtn4"];
    // A click while the caption is Message(16) is a stop request: clearing the caption ends the
    // running loops, and this call returns a default CalculationOutcome at once.
    if (button.caption == form.Message(16)) {
        button.caption.clear();  // the running run notices before its next attempt
        return {};
    }
    return CalculationRun(form, dialogs, calls).execute();
}

}  // namespace zw
