#pragma once
// What the front ends see of a running analysis of the draw history, and how they stop it: the
// progress bar counts the draws replayed of those to replay, and a cancel request is honoured
// between two steps.
#include "form/DrawView.h"
#include "form/Form1.h"
#include "form/SheetHistory.h"

namespace zw {

struct AnalysisProgress {
    bool running = false;
    bool cancelRequested = false;
    int done = 0;
    int total = 0;
};

// The cancel button beside the progress bar in the status bar.
extern const char* const kCancelAnalysisButton;
// The second status panel after a cancelled analysis.
extern const char* const kAnalysisCancelled;
// The message of a replay that ended early on a file out of date order.
extern const char* const kReplayStopped;

// The window while an analysis runs: both analysis buttons disabled (a second analysis would
// replay over the first), the cancel button shown, the progress reset. Everything is put back
// when the analysis ends, however it ends. The sheet is remembered once for Rückgängig and the
// history held while the analysis runs: the whole analysis, with all its calculations and
// clearings, is one step to undo.
class AnalysisWindowState {
public:
    AnalysisWindowState(TForm1& form, AnalysisProgress& progress);
    ~AnalysisWindowState();
    AnalysisWindowState(const AnalysisWindowState&) = delete;
    AnalysisWindowState& operator=(const AnalysisWindowState&) = delete;

    // Puts back the sheet and the draw in view as they were before the analysis began, with
    // "Ziehung vom" on that draw's date, and tells the user that it stopped at their request and
    // wrote no report.
    void sayCancelled();

private:
    TForm1& m_form;
    AnalysisProgress& m_progress;
    SheetSnapshot m_sheet;
    DrawInView m_view;
};

// The start of both analyses: the view positioned on the chosen date. False when there is no draw
// to replay; a database that exists but is empty is said here, a missing one was already said
// by the positioning.
bool PositionedForAnalysis(TForm1& form);

// Counts the steps of a replay through the draw file. Each step moves to a later draw, so no
// replay needs more steps than the file has records, plus one to see the end; a file out of date
// order could otherwise send it round for ever.
class ReplaySteps {
public:
    explicit ReplaySteps(std::size_t records) : m_limit(static_cast<long>(records) + 1) {}
    // Counts one more step; false when the replay has made as many as it ever may.
    bool next() { return ++m_made <= m_limit; }
    long made() const { return m_made; }

private:
    long m_limit;
    long m_made = 0;
};

// The line each analysis's question ends with: the analysis replaces the unlocked rows.
std::string ReplacesRowsNote(const TForm1& form);

// Says that a replay ended early at the draw of that date after that many steps because the
// draws are out of date order, and that the report covers the draws replayed until then.
void SayReplayStopped(TForm1& form, long steps, double date);

// The sheet's check state (Gewinn, Zusatz, Treffer) as it was, when the object goes: an
// analysis checks rows of its own between the steps without changing what the step left.
class CheckStateKept {
public:
    explicit CheckStateKept(TForm1& form)
        : m_form(form), m_gewinn(form.Gewinn), m_zusatz(form.Zusatz), m_treffer(form.Treffer) {}
    ~CheckStateKept() {
        m_form.Gewinn = m_gewinn;
        m_form.Zusatz = m_zusatz;
        m_form.Treffer = m_treffer;
    }
    CheckStateKept(const CheckStateKept&) = delete;
    CheckStateKept& operator=(const CheckStateKept&) = delete;

private:
    TForm1& m_form;
    int m_gewinn;
    bool m_zusatz;
    decltype(TForm1::Treffer) m_treffer;
};

}  // namespace zw
