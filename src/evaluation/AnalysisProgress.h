#pragma once
// What the front ends see of a running analysis of the draw history, and how they stop it: the
// progress bar counts the draws replayed of those to replay, and a cancel request is honoured
// between two steps.
#include "core/Form1.h"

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

}  // namespace zw
