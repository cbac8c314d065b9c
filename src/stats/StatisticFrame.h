#pragma once
// What every statistic and diagram shares: the busy cursor, the choice of the draws that take
// part and setting the value axis (a fresh Series2 is TChart::BeginSeries2).
#include <memory>
#include <string>

#include "draws/DrawSnapshot.h"
#include "form/Form1.h"
#include "platform/BusyCursor.h"

namespace zw {

// The draws a statistic takes: the date window in the reader's form and the standard weekday
// filter with the state of "Samstag Ziehungen" and "Mittwoch Ziehungen" at the start of the pass
// (nothing can change them while a statistic runs).
struct DrawSelection {
    double lower = 0;
    double upper = 0;
    bool lowerInclusive = false;
    bool saturday = false;
    bool wednesday = false;

    bool takes(const TZiehung& draw) const;
};

// A period that reaches from the 49-ball years into the game played now also sets the chart's note
// (kStatisticsMixGames); so does a choice that takes no draw at all, with the reason.
DrawSelection StandardSelection(TForm1& form, double lower, double upper, bool lowerInclusive);

// %1 the last draw of the older game, %2 its balls, %3 the first number it lacked, %4 today's
// balls.
inline constexpr const char* kStatisticsMixGames =
    "Der Zeitraum reicht in das frühere Spiel: Bis zum %1 wurde 6 aus %2 gespielt, die Zahlen %3 "
    "bis %4 konnten damals nicht kommen. Der Zufallstest zählt jedes Spiel für sich.";

// The two date pickers: start of the window (DateTimePicker2) and end (DateTimePicker1).
double StartDate(TForm1& form);
double EndDate(TForm1& form);

// A damaged record (a main number outside 1..59, a bonus above 59) is skipped by the statistics:
// its bytes would index past their tables, and a 0 would match the unused places of a group.
bool HatGueltigeZahlen(const TZiehung& draw);

// Fixed value axis from the smallest to the largest Y of Series2.
void FixedAxisOnSeries2(TChart& chart);
void AutomaticAxis(TChart& chart);

// The average of total over count, rounded with halves to the even neighbour; 0 without a count.
long long RoundedAverage(long long total, long long count);

}  // namespace zw
