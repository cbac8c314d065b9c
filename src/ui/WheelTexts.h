#pragma once
// The longer texts of the page "Systeme", named so the check of the shipped translations finds
// them.
namespace zw {

// Why a task is refused, field by field.
inline constexpr const char* kWheelPoolTooSmall =
    "Zahlenpool: %1 Zahlen gewählt; ein Pool braucht mindestens 6.";
inline constexpr const char* kWheelPoolNotANumber = "Zahlenpool: „%1“ ist keine Zahl von 1 bis 59.";
inline constexpr const char* kWheelPoolTwice = "Zahlenpool: %1 steht doppelt.";
inline constexpr const char* kWheelPoolOutsideGame = "Zahlenpool: Zahlen außerhalb von 1 bis 59.";
inline constexpr const char* kWheelNotAGuarantee = "Garantie: „%1“ hat nicht die Form „3 wenn 4“.";
inline constexpr const char* kWheelKeyNotANumber =
    "Feste Zahlen: „%1“ ist keine Zahl von 1 bis 59.";
inline constexpr const char* kWheelKeyTwice = "Feste Zahlen: %1 steht doppelt.";
inline constexpr const char* kWheelKeyOutsidePool = "Feste Zahlen: %1 liegt nicht im Zahlenpool.";
// Why a wheel file is not one: %1 the line, %2 what is wrong; the whole with %1 the file.
inline constexpr const char* kWheelFileNotANumber = "Zeile %1: %2 ist keine Zahl";
inline constexpr const char* kWheelFileOutOfRange = "Zeile %1: %2 liegt nicht zwischen 1 und 59";
inline constexpr const char* kWheelFileTwice = "Zeile %1: %2 steht zweimal in der Reihe";
inline constexpr const char* kWheelFileCount = "Zeile %1: %2 Zahlen; eine Reihe hat 6";
inline constexpr const char* kWheelFileRefused =
    "%1: keine Datei mit Reihen aus sechs Zahlen (%2).";
inline constexpr const char* kWheelImpossibleGuarantee =
    "Garantie: %1 Richtige, wenn %2 Zahlen im Pool liegen, ist nicht möglich (2 ≤ t ≤ p ≤ 6).";
inline constexpr const char* kWheelTooManyKeys =
    "Feste Zahlen: zu viele (%1) für die Garantie %2 Richtige, wenn %3 Zahlen im Pool liegen.";
inline constexpr const char* kWheelNoConstruction =
    "Für diese Aufgabe passt keine Konstruktion in den Speicher einer Suche: keine Reihen.";
inline constexpr const char* kWheelCancelledComplete =
    "Abgebrochen: das beste vollständige System bisher.";
inline constexpr const char* kWheelCancelledWithHoles =
    "Abgebrochen, bevor ein vollständiges System gefunden war: die Reihen haben Lücken.";
inline constexpr const char* kWheelBudgetEndedWithHoles =
    "Die Rechenzeit reichte für kein vollständiges System: die Reihen haben Lücken. Mehr "
    "Rechenzeit oder eine kleinere Aufgabe hilft.";
inline constexpr const char* kWheelHistory =
    "Rückblick seit dem %1: %2 Ziehungen, Einsatz %3 GBP, feste Gewinne %4 GBP (Jackpots nicht "
    "gezählt), %5 Lucky Dips.";
// Rows checked against the guarantee that hold numbers the pool lacks (%1).
inline constexpr const char* kWheelRowsOutsidePool =
    "Die Reihen enthalten Zahlen außerhalb des Zahlenpools: %1. Für die Garantie zählen sie nicht.";
// The part of a look-back that is priced: %1 the first priced draw, %2 the priced draws, %3 their
// stake, %4 the draws before, counted for hits only.
inline constexpr const char* kWheelHistoryPriced =
    "Feste Gewinne gezählt ab dem %1 (%2 Ziehungen, Einsatz %3 GBP); die %4 Ziehungen davor zählen "
    "nur als Treffer, denn für sie kennt das Programm keine Gewinntabelle.";
inline constexpr const char* kWheelHistoryUnpriced =
    "Keine der Ziehungen hat eine Gewinntabelle im Programm: Sie zählen nur als Treffer.";
// %1 rows of a draw not scored because its game (6 from %2) lacked one of their numbers.
inline constexpr const char* kWheelHistoryUnplayable =
    "%1 Reihen nicht gewertet: Im Spiel 6 aus %2 gab es eine ihrer Zahlen nicht.";
inline constexpr const char* kWheelExpectedValue =
    "Erwartungswert je Ziehung: %1 GBP für %2 GBP Einsatz, bei %3 zufälligen Reihen %4 GBP. Keine "
    "Anordnung der Reihen ändert ihn: jede Reihe hat dieselben Gewinnchancen.";
inline constexpr const char* kWheelSummary =
    "%1 Reihen: mindestens %2 Richtige, wenn %3 der 6 gezogenen Zahlen unter den %4 Zahlen des "
    "Pools sind; Einsatz %5 GBP je Ziehung";
inline constexpr const char* kWheelCondition =
    "Die Garantie gilt nur, wenn mindestens %1 der 6 gezogenen Zahlen im Pool liegen: in %2 % der "
    "Ziehungen (%3).";
inline constexpr const char* kWheelFaultyRow =
    "nicht garantiert: Reihe %1 ist keine Reihe aus sechs verschiedenen Zahlen von 1 bis 59";
inline constexpr const char* kWheelBounds =
    "Untere Schranke: %1 Reihen (%2), %3 GBP je Ziehung; beste veröffentlichte Größe: %4";
inline constexpr const char* kWheelRowsAndStake = "%1 Reihen, %2 GBP je Ziehung";
inline constexpr const char* kWheelPayout =
    "garantiert mindestens einen Gewinn der Klasse %1 (%2) in jeder Ziehung, in der mindestens %3 "
    "der 6 gezogenen Zahlen unter den %4 Zahlen des Pools sind.";
inline constexpr const char* kWheelPayoutEveryDraw =
    "garantiert mindestens einen Gewinn der Klasse %1 (%2) in jeder Ziehung.";
inline constexpr const char* kWheelExpectedLoss =
    "Erwarteter Verlust je Ziehung: %1 GBP von %2 GBP Einsatz (feste Gewinne und Lucky Dips, ohne "
    "Jackpot).";
inline constexpr const char* kWheelSameAsPSix =
    "Mit allen 59 Zahlen liegen in jeder Ziehung alle 6 gezogenen Zahlen im Pool: „%1 wenn %2“ "
    "verspricht nicht mehr als „%1 wenn 6“, das mit weniger Reihen auskommt.";
inline constexpr const char* kWheelCoverage =
    "Abgedeckt: %1 % der Ziehungen, in denen mindestens %2 der 6 gezogenen Zahlen im Pool liegen; "
    "%3 zufällige Reihen: %4 %";
inline constexpr const char* kWheelCutShort =
    "Die Obergrenze der Laufzeit beendete die Suche vor ihrem Rechenbudget: der Rechner war "
    "ausgelastet; mit derselben Zahl für den Zufall kann ein freier Rechner weniger Reihen finden.";
inline constexpr const char* kWheelBusySearch =
    "Suche läuft seit %1 Sekunden: der Rechner ist ausgelastet, die Arbeit von %2 Sekunden eines "
    "freien Rechnerkerns ist noch nicht getan";
inline constexpr const char* kWheelTooManyBestRows =
    "Nur die besten Reihen: %1 sind mehr als die %2 verschiedenen Reihen des Pools.";
inline constexpr const char* kWheelHoles =
    "nicht garantiert: %1 von %2 Kombinationen sind Lücken, die erste: %3";

}  // namespace zw
