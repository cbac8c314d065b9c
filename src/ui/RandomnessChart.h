#pragma once
// "Zufallstest" on the page "Diagramm": the tests of chance on the draws of the statistics' date
// window, the counts per number in the chart and the figures with the verdict under it.
#include <string>

#include "form/Form1.h"
#include "odds/ChanceTests.h"

namespace zw {

// The chart operation of the tests of chance (the toolbar marks its button).
inline constexpr const char* kRandomnessStatistic = "RandomnessTest";

// The German texts of the figures, for StatusText.
inline constexpr const char* kChiSquareLine =
    "Chi-Quadrat (58/53 korrigiert): %1 bei %2 Freiheitsgraden, p-Wert %3";
inline constexpr const char* kOverdueLine =
    "Zahlen 20 oder mehr Ziehungen ausgeblieben: %1 (durch Zufall erwartet: %2)";
inline constexpr const char* kLongestGapLine =
    "Längste Lücke: Zahl %1 blieb %2 Ziehungen aus; so lange Lücken kommen durch Zufall in %3 % "
    "der Fälle vor";
inline constexpr const char* kGapLine =
    "Zahl %1 blieb %2 Ziehungen aus: so lange bleibt eine Zahl in %3 % der Fälle aus";
inline constexpr const char* kRandomnessCaption = "Zufallstest: %1 Ziehungen, erwartet je Zahl %2";

// The verdict, the chi-square figures, the overdue numbers against chance and the longest gap,
// one per line, in the form's language.
std::string RandomnessSummary(const TForm1& form, const odds::RandomnessReport& report);

// Runs the tests and shows them: observed counts in Series2, the expected count in the caption.
void ShowRandomnessTest(TForm1& form);

}  // namespace zw
