#pragma once
// The German texts of the odds' kinds: why a row is left out, why many players choose a row, the
// verdicts of the tests of chance. Each is the key of its translations in the status text files.
#include <array>

namespace zw {

// Why a row is left out: %1 the count of numbers, the number or the text that is wrong.
inline constexpr const char* kRowFaultCount = "%1 statt sechs Zahlen";
inline constexpr const char* kRowFaultOutOfRange = "%1 ist keine Zahl von 1 bis 59";
inline constexpr const char* kRowFaultTwice = "%1 doppelt";
inline constexpr const char* kRowFaultNotANumber = "%1 ist keine Zahl";

// Why many players may choose a row.
inline constexpr const char* kBirthdaysReason = "alle sechs Zahlen höchstens 31 (Geburtstage)";
inline constexpr const char* kEvenStepsReason =
    "gleicher Abstand %1 (wie Zeilen, Spalten und Diagonalen des Spielscheins)";
inline constexpr const char* kFamousRowReason = "bekannte Reihe: %1";
inline constexpr const char* kLastDrawRepeatedReason = "die letzte Ziehung noch einmal";
inline constexpr const char* kPublishedWheelReason =
    "eine der 27 Reihen, die 2023 als Garantie für \"2 Richtige\" veröffentlicht wurden";
// What each famous row is known for, in the order of odds::FamousRow.
inline constexpr std::array<const char*, 6> kFamousRowTexts = {
    "die Reihe 1-2-3-4-5-6",
    "14.1.1995: 133 Gewinner statt etwa 5 erwarteter",
    "nach Angaben des Betreibers die beliebteste Reihe (2020)",
    "nach Angaben des Betreibers die zweitbeliebteste Reihe (2020)",
    "die Zahlen der Fernsehserie \"Lost\"",
    "eine Diagonale des Spielscheins, 4.004-mal in einer Ziehung",
};

// The verdict sentences. The figures: %1 the p-value of the counts, %2 the chance of the longest
// gap, %3 the number of tests, %4 the draws, %5 the draws a test needs.
inline constexpr const char* kVerdictTooFewDraws =
    "Zu wenige Ziehungen für einen Test: %4 im Zeitraum, nötig sind mindestens %5.";
inline constexpr const char* kVerdictLooksRandom =
    "Nichts spricht gegen Zufall: Auch bei fairen Ziehungen sind die Zahlen in %1 der Fälle so "
    "ungleich verteilt wie hier oder noch ungleicher, und die längste Lücke ist nicht "
    "ungewöhnlich.";
inline constexpr const char* kVerdictChanceFinding =
    "Ein Test fällt auf (Häufigkeiten %1, längste Lücke %2), doch bei %3 Tests geschieht das auch "
    "bei reinem Zufall in etwa jedem siebten Fall: kein Hinweis auf eine gestörte Ziehung.";
inline constexpr const char* kVerdictNotRandom =
    "Die Häufigkeiten weichen deutlich vom Zufall ab (%1, auch bei %3 Tests): Daten prüfen, etwa "
    "auf doppelte oder falsch erfasste Ziehungen.";

}  // namespace zw
