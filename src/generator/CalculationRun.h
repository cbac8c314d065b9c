#pragma once
// "Tipps berechnen": the calculation run. It finds the last three draws before the end date,
// builds the number pool and then fills the unlocked rows one by one with candidates drawn from
// the pool until one passes the row rules or the budget of attempts is used up. The run state is
// the caption of BitBtn4: while it is "Stoppen" a run is going, and a second click stops it. The
// window stays usable between attempts.
#include "form/Form1.h"
#include "generator/Form6Host.h"
#include "generator/PoolBuilder.h"
#include "generator/RowRules.h"

namespace zw {

// The operations of other parts of the program that a run calls for its statistics and rules.
struct CalculationCalls {
    PoolStatistics statistics;
    RowRuleCalls rules;
};
// The program's own statistics, history tests and prime count.
CalculationCalls ProgramCalculationCalls();

// The draw of the end date and the two before it, as the run finds them: the view is positioned
// on the end date and stepped back twice, then the end date and its draw are put back.
LastDraws LastThreeDraws(TForm1& form);

struct CalculationOutcome {
    bool started = false;    // false: the click stopped a running run
    bool abandoned = false;  // the user abandoned the calculation in the pool review
    int runs = 0;            // attempts made
};

// Starts a run, or asks the running one to stop. Any failure inside the run (a locked row that
// is not six numbers, a bad list weight, an unreadable draw file) restores the button caption,
// sortieren, the cursor and the options the run may change, and is thrown on to be shown.
CalculationOutcome Label28Click(TForm1& form, Form6Host& dialogs,
                                const CalculationCalls& calls = ProgramCalculationCalls());

}  // namespace zw
