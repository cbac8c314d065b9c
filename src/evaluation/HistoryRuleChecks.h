#pragma once
// The two yes/no history tests of a candidate row that the row rules of the calculation ask,
// many thousand times a run. They read the draws from the checked snapshot of the draw file with
// number bit masks, and leave the form exactly as a record-by-record reading would (the plain
// readings in support/HistoryRuleChecksPlain.h of the tests are that reference).
#include <array>
#include <cstdint>

#include "form/Form1.h"

namespace zw {

// True when no draw with DateTimePicker2 < date <= DateTimePicker1 that passes the standard
// weekday filter gives the row at least the hit count of UpDown6 (a bonus hit counts one with
// CheckBox35).
bool Secheroderfuenfer(TForm1& form, const std::array<int, 6>& tipp);

// True when no draw of the last stretch before DateTimePicker1 (Ziehzahl / 2 weeks, as a fraction
// of days; the start day itself excluded) that passes the standard weekday filter gives the row
// at least Gewinner hits. The bonus rule is CheckBox35's; MitZusatz is not consulted.
bool dreierodervierer(TForm1& form, const std::array<int, 6>& tipp, int MitZusatz,
                      std::int16_t Gewinner, std::int16_t Ziehzahl);

// What each test asks: draws with lower < date <= upper, a row reaching threshold hits. Taking
// the question makes the test's own changes to the form (its dates; the chart's second series
// active and empty), so every reading of the history answers it from the same state.
struct HistoryQuestion {
    double lower;
    double upper;
    int threshold;
};
HistoryQuestion SecheroderfuenferQuestion(TForm1& form);
HistoryQuestion dreieroderviererQuestion(TForm1& form, std::int16_t Gewinner,
                                         std::int16_t Ziehzahl);

}  // namespace zw
