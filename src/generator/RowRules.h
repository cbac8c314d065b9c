#pragma once
// The row rules: one test with a fixed sequence of rules that a candidate row passes in turn; the
// first rule it fails rejects it. Options are read from their controls at the moment each rule is
// tested, so a change made during a run counts from the next test on. The rules that need only
// the candidate, the settled rows and the last three draws come first; the history tests, which
// read the whole draw file, come last.
#include <array>
#include <functional>

#include "form/Form1.h"
#include "generator/NumberPool.h"

namespace zw {

// A tip row as the calculation keeps it: [1..6], 0 for a place not drawn yet; [0] unused.
using TipRow = std::array<int, 7>;

struct RuleInput {
    const TipRow& Row;  // six different numbers, ascending
    int sum;
    const std::array<TipRow, 13>& Rows;  // the settled rows [1..rowsDone]
    int rowsDone;
    const DrawNumbers& Last;
    const DrawNumbers& SecondLast;
    const DrawNumbers& ThirdLast;
};

// What the rules ask of other parts of the program: the history tests of the checks (true when
// no draw of their stretch gives the row its hit count) and the prime count.
struct RowRuleCalls {
    std::function<bool(TForm1&, const TipRow&, int MitZusatz, int Gewinner, int Ziehzahl)>
        dreierodervierer;
    std::function<bool(TForm1&, const TipRow&)> Secheroderfuenfer;
    std::function<int(const TipRow&)> primzahlen;
};

// The calls to the real history tests and prime count.
RowRuleCalls ProgramRowRuleCalls();

// Shared numbers of a row with the first `places` numbers of another row or draw.
int Common(const TipRow& row, const int* other, int places);

// The number of the first rule the candidate fails (1..13), or 0 when it is accepted. The shared
// counts of rules 1 and 5 to 7 are left in Gewinn as they are counted.
int FirstFailedRule(TForm1& form, const RuleInput& in, const RowRuleCalls& calls);

}  // namespace zw
