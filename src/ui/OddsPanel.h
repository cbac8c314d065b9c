#pragma once
// The "Gewinnchancen" panel beside the tip sheet: the exact chances of the filled rows in the
// next draw, beside those of as many random rows, and what the rows are worth. Every text is in
// the form's language; the front end only shows it.
#include <array>
#include <string>
#include <vector>

#include "form/Form1.h"

namespace zw {

// The panel's longer texts, named so the check of the shipped translations finds them.
inline constexpr const char* kOddsExpectedReturn =
    "Erwartete Rückzahlung je Ziehung: %1 GBP für %2 GBP Einsatz (ohne Jackpot; Lucky Dip "
    "bewertet mit %3 GBP, dem Erwartungswert einer Reihe)";
inline constexpr const char* kOddsMeaning =
    "Der Erwartungswert ist für alle Reihen gleich; Überschneidungen zwischen den Reihen senken "
    "die Chance auf irgendeinen Gewinn und erhöhen die auf mehrere.";
inline constexpr const char* kEvenStepsReason =
    "gleicher Abstand %1 (wie Zeilen, Spalten und Diagonalen des Spielscheins)";

struct OddsFigureLine {
    std::string label;   // the prize class, or "any prize" / "cash prize"
    std::string ours;    // "1 : 96.17" for the rows of the sheet
    std::string random;  // the same for as many random distinct rows
};

struct OddsPanelView {
    std::string title;                  // "Gewinnchancen"
    std::string empty;                  // why there are no figures; empty when there are
    std::array<std::string, 3> header;  // the column heads
    std::vector<OddsFigureLine> lines;  // 6, 5+B, 5, 4, 3, 2, any prize, cash prize
    std::string expectedReturn;         // GBP per draw against the cost
    std::string meaning;                // what the figures mean
    std::vector<std::string> notes;     // rows left out, popular rows
};

// The panel for the sheet as it stands.
OddsPanelView ComputeOddsPanel(TForm1& form);

// Figures again only when the sheet, the language or the latest draw changed: the exact count
// for twelve rows takes a good part of a tenth of a second.
class OddsPanel {
public:
    const OddsPanelView& Update(TForm1& form);

private:
    std::string m_key;
    bool m_valid = false;
    OddsPanelView m_view;
};

}  // namespace zw
