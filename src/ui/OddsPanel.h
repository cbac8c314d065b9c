#pragma once
// The "Gewinnchancen" panel beside the tip sheet: the exact chances of the filled rows in the
// next draw, beside those of as many random rows, and what the rows are worth. Every text is in
// the form's language; the front end only shows it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/Form1.h"
#include "odds/ExpectedReturn.h"
#include "odds/OutcomeCounts.h"
#include "odds/Popularity.h"
#include "ui/OddsRows.h"

namespace zw {

// The panel's longer texts, named so the check of the shipped translations finds them.
inline constexpr const char* kOddsExpectedReturn =
    "Erwartete Rückzahlung je Ziehung: %1 GBP für %2 GBP Einsatz (ohne Jackpot; Lucky Dip "
    "bewertet mit %3 GBP, dem Erwartungswert einer Reihe)";
inline constexpr const char* kOddsExpectedReturnWithJackpot =
    "Erwartete Rückzahlung je Ziehung: %1 GBP für %2 GBP Einsatz, davon Jackpotanteil %3 GBP "
    "(Jackpot %4 GBP, %5 verkaufte Reihen, geteilt mit den erwarteten Mitgewinnern; Lucky Dip "
    "bewertet mit %6 GBP, dem Erwartungswert einer Reihe)";
inline constexpr const char* kPopularRowWithJackpot =
    "Reihe %1: viele spielen diese Reihe (%2); ein Jackpot brächte ihr im Mittel %3 GBP statt %4 "
    "GBP";
inline constexpr const char* kJackpotNotANumber =
    "Jackpot: \"%1\" ist keine positive Zahl. Gerechnet wird ohne Jackpot.";
inline constexpr const char* kSoldRowsNotANumber =
    "Verkaufte Reihen: \"%1\" ist keine positive ganze Zahl. Gerechnet wird ohne Jackpot.";
inline constexpr const char* kSoldFewerThanOurs =
    "Verkaufte Reihen: %1 sind weniger als Ihre %2 Reihen. Gerechnet wird ohne Jackpot.";
inline constexpr const char* kJackpotNeedsBoth =
    "Für den Jackpotanteil fehlt noch: %1. Gerechnet wird ohne Jackpot.";
inline constexpr const char* kOddsOutcomesLine = "über alle %1 möglichen Ziehungen mit Zusatzzahl";
inline constexpr const char* kOddsMeaning =
    "Der Erwartungswert ist für alle Reihen gleich; Überschneidungen zwischen den Reihen senken "
    "die Chance auf irgendeinen Gewinn und erhöhen die auf mehrere.";

struct OddsFigureLine {
    std::string label;   // the prize class, or "any prize" / "cash prize"
    std::string ours;    // "1 : 96.17" for the rows of the sheet
    std::string random;  // the same for as many random distinct rows
    // The expected number of winning rows in the next draw: the same for any rows, random ones
    // included.
    std::string expected;
};

struct OddsPanelView {
    std::string title;                  // "Gewinnchancen"
    std::string empty;                  // why there are no figures; empty when there are
    std::array<std::string, 4> header;  // the column heads
    std::vector<OddsFigureLine> lines;  // 6, 5+B, 5, 4, 3, 2, any prize, cash prize
    std::string expectedReturn;         // GBP per draw against the cost
    std::string meaning;                // what the figures mean
    std::vector<std::string> notes;     // rows left out, popular rows
    // Why the jackpot and rows sold entered are not used; empty when they are or when none are.
    std::string jackpotRefusal;
};

// The control names of the jackpot entry.
inline constexpr const char* kJackpotEdit = "JackpotEdit";
inline constexpr const char* kSoldRowsEdit = "SoldRowsEdit";

// The panel for the sheet as it stands.
OddsPanelView ComputeOddsPanel(TForm1& form);

// The panel for these rows, with their counts (CountOutcomes of input.rows), in the form's
// language; the jackpot from the form's entry, or `jackpot` when one is given (the command line's
// options).
OddsPanelView ComputeOddsPanel(TForm1& form, const OddsRows& input,
                               const odds::OutcomeCounts& counts,
                               const odds::Jackpot* jackpot = nullptr);

// Figures again only when the sheet, the jackpot entry, the language or the latest draw changed;
// the exact count (a good part of a tenth of a second for twelve rows) only when the valid rows
// changed.
class OddsPanel {
public:
    const OddsPanelView& Update(TForm1& form);

    // For a front end that counts on a thread of its own, so that typing never waits for the
    // count: the sheet's valid rows when they differ from those counted last, else nothing.
    std::optional<std::vector<odds::RowMask>> RowsToCount(TForm1& form) const;
    // Takes a count made elsewhere (CountOutcomes of `rows`).
    void TakeCounts(std::vector<odds::RowMask> rows, const odds::OutcomeCounts& counts);
    // Like Update, but never counts: while the sheet's rows wait for their count, the view stays
    // as it was.
    const OddsPanelView& UpdateCounted(TForm1& form);

private:
    const OddsPanelView& refresh(TForm1& form, bool countHere);

    std::string m_key;
    bool m_valid = false;
    OddsPanelView m_view;
    bool m_counted = false;
    std::vector<odds::RowMask> m_countedRows;
    odds::OutcomeCounts m_counts{};
};

}  // namespace zw
