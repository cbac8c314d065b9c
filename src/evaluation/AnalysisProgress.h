#pragma once
// What the front ends see of a running analysis of the draw history, and how they stop it: the
// progress bar counts the draws replayed of those to replay, and a cancel request is honoured
// between two steps.
#include "form/Form1.h"

namespace zw {

struct AnalysisProgress {
    bool running = false;
    bool cancelRequested = false;
    int done = 0;
    int total = 0;
};

// The cancel button beside the progress bar in the status bar.
extern const char* const kCancelAnalysisButton;

// The window while an analysis runs: both analysis buttons disabled (a second analysis would
// replay over the first), the cancel button shown, the progress reset. Everything is put back
// when the analysis ends, however it ends.
class AnalysisWindowState {
public:
    AnalysisWindowState(TForm1& form, AnalysisProgress& progress);
    ~AnalysisWindowState();
    AnalysisWindowState(const AnalysisWindowState&) = delete;
    AnalysisWindowState& operator=(const AnalysisWindowState&) = delete;

    // Tells the user that the analysis stopped at their request and wrote no report.
    void sayCancelled();

private:
    TForm1& m_form;
    AnalysisProgress& m_progress;
};

// The start of both analyses: the view positioned on the chosen date. False when there is no draw
// to replay; a database that exists but is empty is said here, a missing one was already said
// by the positioning.
bool PositionedForAnalysis(TForm1& form);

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
