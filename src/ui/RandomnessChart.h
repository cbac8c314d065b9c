#pragma once
// "Zufallstest" on the page "Diagramm": the tests of chance on the draws of the statistics' date
// window, the counts per number in the chart and the figures with the verdict under it.
#include <string>
#include <vector>

#include "form/Form1.h"
#include "odds/ChanceTests.h"
#include "ui/RandomnessTest.h"

namespace zw {

// The chart operation of the tests of chance (the toolbar marks its button).
inline constexpr const char* kRandomnessStatistic = "RandomnessTest";

// The German texts of the figures, for StatusText.
inline constexpr const char* kChiSquareLine =
    "Chi-Quadrat (%4 korrigiert): %1 bei %2 Freiheitsgraden, p-Wert %3";
inline constexpr const char* kOverdueLine =
    "Zahlen 20 oder mehr Ziehungen ausgeblieben: %1 (durch Zufall erwartet: %2)";
inline constexpr const char* kLongestGapLine =
    "Längste Lücke: Zahl %1 blieb %2 Ziehungen aus; so lange Lücken kommen durch Zufall in %3 % "
    "der Fälle vor";
inline constexpr const char* kGapLine =
    "Zahl %1 blieb %2 Ziehungen aus: so lange bleibt eine Zahl in %3 % der Fälle aus";
inline constexpr const char* kRandomnessCaption = "Zufallstest: %1 Ziehungen, erwartet je Zahl %2";
// What the test counts, and the draws of the period it leaves out because they belong to another
// game: %1 the draws left out, %2 the date the tested game began (before) or the other one began
// (from), %3 the other game's number of balls; %1 of the counted line the tested game's balls, %2
// and %3 the dates of its first and last draw counted.
inline constexpr const char* kRandomnessCounted =
    "Gezählt: die sechs Hauptzahlen jeder Ziehung des Spiels 6 aus %1 vom %2 bis %3, ohne die "
    "Zusatzzahl (die Verteilung zählt die Zusatzzahl mit).";
inline constexpr const char* kRandomnessLeftOutBefore =
    "%1 Ziehungen vor dem %2 (6 aus %3) sind nicht mitgezählt: Bis dahin lief ein anderes Spiel, "
    "und jedes Spiel wird nur gegen seine eigene Kugelzahl getestet.";
inline constexpr const char* kRandomnessLeftOutBeforeOne =
    "%1 Ziehung vor dem %2 (6 aus %3) ist nicht mitgezählt: Bis dahin lief ein anderes Spiel, und "
    "jedes Spiel wird nur gegen seine eigene Kugelzahl getestet.";
inline constexpr const char* kRandomnessLeftOutFrom =
    "%1 Ziehungen ab dem %2 (6 aus %3) sind nicht mitgezählt: Von da an lief ein anderes Spiel, "
    "und jedes Spiel wird nur gegen seine eigene Kugelzahl getestet.";
inline constexpr const char* kRandomnessLeftOutFromOne =
    "%1 Ziehung ab dem %2 (6 aus %3) ist nicht mitgezählt: Von da an lief ein anderes Spiel, und "
    "jedes Spiel wird nur gegen seine eigene Kugelzahl getestet.";

// The verdict, the chi-square figures, the overdue numbers against chance and the longest gap,
// one per line, in the form's language.
std::string RandomnessSummary(const TForm1& form, const odds::RandomnessReport& report);

// What was counted and what was left out, in the form's language: the counted line, then one line
// per game left out.
std::string RandomnessCountedLine(const TForm1& form, const WindowRandomness& test);
std::vector<std::string> RandomnessLeftOutLines(const TForm1& form, const WindowRandomness& test);

// The whole text under the chart: the summary, what was counted and what was left out.
std::string RandomnessText(const TForm1& form, const WindowRandomness& test);

// Runs the tests and shows them: observed counts in Series2, the expected count in the caption.
void ShowRandomnessTest(TForm1& form);

}  // namespace zw
