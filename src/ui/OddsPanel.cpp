#include "ui/OddsPanel.h"

#include <cstdio>
#include <optional>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/StatusTexts.h"
#include "form/Zettelcheck.h"
#include "odds/ExpectedReturn.h"
#include "odds/OutcomeCounts.h"
#include "odds/Popularity.h"
#include "odds/RandomRows.h"
#include "ui/OddsRows.h"

namespace zw {

namespace {

std::string oneIn(double chance) {
    return chance <= 0 ? "-" : "1 : " + FormatFixed(1 / chance, chance > 0.01 ? 2 : 0);
}

// The reasons a row is left out come from the row check in German with one value in them; each
// is shown in the form's language.
std::string translatedFault(const TForm1& form, const std::string& fault) {
    const std::pair<const char*, std::string> kinds[] = {
        {"%1 statt sechs Zahlen", StatusText(form, "%1 statt sechs Zahlen")},
        {"%1 ist keine Zahl von 1 bis 59", StatusText(form, "%1 ist keine Zahl von 1 bis 59")},
        {"%1 doppelt", StatusText(form, "%1 doppelt")},
        {"%1 ist keine Zahl", StatusText(form, "%1 ist keine Zahl")},
    };
    for (const auto& [german, translated] : kinds) {
        const std::string pattern = german;
        const std::size_t at = pattern.find("%1");
        const std::string before = pattern.substr(0, at);
        const std::string after = pattern.substr(at + 2);
        if (fault.size() > before.size() + after.size() && fault.starts_with(before) &&
            fault.ends_with(after))
            return FillIn(translated, {fault.substr(before.size(),
                                                    fault.size() - before.size() - after.size())});
    }
    return fault;
}

std::string translatedReason(const TForm1& form, odds::PopularReason reason,
                             const odds::PopularityNote& note) {
    switch (reason) {
        case odds::PopularReason::Birthdays:
            return StatusText(form, "alle sechs Zahlen höchstens 31 (Geburtstage)");
        case odds::PopularReason::EvenSteps:
            return FillIn(StatusText(form, kEvenStepsReason), {std::to_string(note.step)});
        case odds::PopularReason::FamousRow:
            // The famous rows' descriptions are translated like our other texts.
            return FillIn(StatusText(form, "bekannte Reihe: %1"),
                          {StatusText(form, note.famousAs)});
        case odds::PopularReason::LastDrawRepeated:
            return StatusText(form, "die letzte Ziehung noch einmal");
    }
    return odds::ReasonText(reason, note);
}

std::string className(const TForm1& form, odds::PrizeClass prizeClass) {
    switch (prizeClass) {
        case odds::PrizeClass::Six:
            return StatusText(form, "6 Richtige");
        case odds::PrizeClass::FivePlusBonus:
            return StatusText(form, "5 + Zusatzzahl");
        case odds::PrizeClass::Five:
            return StatusText(form, "5 Richtige");
        case odds::PrizeClass::Four:
            return StatusText(form, "4 Richtige");
        case odds::PrizeClass::Three:
            return StatusText(form, "3 Richtige");
        case odds::PrizeClass::Two:
            return StatusText(form, "2 Richtige (Lucky Dip)");
    }
    return {};
}

// The panel is drawn with every refresh of the window: a missing or unreadable draw file only
// leaves out the note on a repeated last draw.
std::optional<odds::RowMask> latestDraw(TForm1& form) {
    try {
        return LatestDrawRow(form);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

OddsPanelView ComputeOddsPanel(TForm1& form) {
    OddsPanelView view;
    view.title = StatusText(form, "Gewinnchancen");
    const OddsRows input = SheetOddsRows(form);
    for (const IgnoredRow& row : input.ignored)
        view.notes.push_back(FillIn(StatusText(form, "Reihe %1 ausgelassen: %2"),
                                    {std::to_string(row.row), translatedFault(form, row.reason)}));
    if (input.rows.empty()) {
        view.empty =
            StatusText(form, "Keine gültige Tippreihe auf dem Tippschein: keine Gewinnchancen.");
        return view;
    }

    const odds::OutcomeCounts counts = odds::CountOutcomes(input.rows);
    const odds::RandomRowChances random = odds::RandomRows(input.rows.size());
    const double outcomes = static_cast<double>(odds::kOutcomes);
    view.header = {StatusText(form, "nächste Ziehung"),
                   FillIn(StatusText(form, "Ihre %1 Reihen"), {std::to_string(input.rows.size())}),
                   StatusText(form, "zufällige Reihen")};
    for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
        const int k = odds::Index(info.prizeClass);
        view.lines.push_back({className(form, info.prizeClass),
                              oneIn(static_cast<double>(counts.atLeastOne[k]) / outcomes),
                              oneIn(random.atLeastOne[k])});
    }
    view.lines.push_back({StatusText(form, "irgendein Gewinn"),
                          oneIn(static_cast<double>(counts.AnyPrize()) / outcomes),
                          oneIn(random.anyPrize)});
    view.lines.push_back({StatusText(form, "Geldgewinn"),
                          oneIn(static_cast<double>(counts.AnyCash()) / outcomes),
                          oneIn(random.anyCash)});

    const auto latest = latestDraw(form);
    std::vector<double> popularity;
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const odds::PopularityNote note = odds::Popularity(input.rows[i], latest);
        popularity.push_back(note.factor);
        if (note.reasons.empty())
            continue;
        std::string reasons;
        for (const odds::PopularReason reason : note.reasons)
            reasons += (reasons.empty() ? "" : "; ") + translatedReason(form, reason, note);
        view.notes.push_back(FillIn(StatusText(form, "Reihe %1: viele spielen diese Reihe (%2)"),
                                    {std::to_string(input.positions[i]), reasons}));
    }
    const odds::ReturnFigures value = odds::ExpectedReturn(popularity, std::nullopt);
    view.expectedReturn =
        FillIn(StatusText(form, kOddsExpectedReturn),
               {FormatFixed(value.expectedReturnGbp, 2), FormatFixed(value.costGbp, 2),
                FormatFixed(value.luckyDipValueGbp, 4)});
    view.meaning = StatusText(form, kOddsMeaning);
    return view;
}

const OddsPanelView& OddsPanel::Update(TForm1& form) {
    std::string key = std::to_string(form.Sprache);
    for (int r = 0; r < kTippRows; ++r)
        for (const std::string& text : RowTexts(form, r))
            key += '|' + text;
    if (const auto latest = latestDraw(form))
        key += '#' + std::to_string(*latest);
    if (!m_valid || key != m_key) {
        m_view = ComputeOddsPanel(form);
        m_key = std::move(key);
        m_valid = true;
    }
    return m_view;
}

}  // namespace zw
