/*
 * Turns the tip sheet into the texts of the odds panel. SheetOddsRows supplies the valid and
 * ignored rows, CountOutcomes gives exact counts over all outcomes, and ComputeOddsPanel combines
 * them with the chances of random rows, the popularity notes and the jackpot entry. OddsPanel
 * keeps the last view under a key built from the language, the row texts, the jackpot entry and
 * the latest draw. It also keeps the last counted rows, so a count can run elsewhere: RowsToCount,
 * then TakeCounts, then UpdateCounted. Update counts on the spot instead.
 */
#include "ui/OddsPanel.h"

#include <cmath>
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
#include "ui/Words.h"

namespace zw {

namespace {

// The panel is drawn with every refresh of the window: a missing or unreadable draw file only
// leaves out the note on a repeated last draw.
std::optional<odds::RowMask> latestDraw(TForm1& form) {
    try {
        return LatestDrawRow(form);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The text of an entry field; a form without the field has nothing in it.
std::string entryText(const TForm1& form, const char* name) {
    const Control* control = form.controls.find(name);
    return control ? std::string(TrimBlanks(control->text)) : std::string();
}

// The jackpot and the rows sold as entered, or why they are not used. Both empty: no jackpot and
// nothing to say.
struct JackpotEntry {
    std::optional<odds::Jackpot> jackpot;
    std::string refusal;
};

// The first failing check sets the refusal. For example, jackpot "5000000" with an empty sold
// entry asks for "die verkauften Reihen", and sold "12.5" is refused as not whole.
JackpotEntry readJackpotEntry(const TForm1& form, std::size_t ourRows) {
    const Words words(form);
    const std::string jackpotText = entryText(form, kJackpotEdit);
    const std::string soldText = entryText(form, kSoldRowsEdit);
    JackpotEntry entry;
    if (jackpotText.empty() && soldText.empty())
        return entry;
    const auto jackpot = words.ParseNumber(jackpotText);
    const auto sold = words.ParseNumber(soldText);
    // A jackpot that parses to zero or less is refused like text that is no number, and the sold
    // entry is then not checked.
    if (!jackpotText.empty() && (!jackpot || *jackpot <= 0)) {
        // Sold rows must be a positive whole number no larger than 1e15, which keeps the later
        // cast to std::uint64_t exact.
        entry.refusal = FillIn(StatusText(form, kJackpotNotANumber), {jackpotText});
    } else if (!soldText.empty() &&
               (!sold || *sold <= 0 || *sold != std::floor(*sold) || *sold > 1e15)) {
        entry.refusal = FillIn(StatusText(form, kSoldRowsNotANumber), {soldText});
    } else if (jackpotText.empty() || soldText.empty()) {
        // Both entries empty returned earlier, so exactly one is empty here, and the text names
        // that one.
        entry.refusal = FillIn(StatusText(form, kJackpotNeedsBoth),
                               {jackpotText.empty() ? StatusText(form, "der Jackpot in GBP")
                                                    : StatusText(form, "die verkauften Reihen")});
    } else if (*sold < static_cast<double>(ourRows)) {
        // For example, 3 sold rows against 5 rows on the sheet is refused, since the sheet alone
        // sells more.
        entry.refusal =
            FillIn(StatusText(form, kSoldFewerThanOurs), {soldText, std::to_string(ourRows)});
    } else {
        entry.jackpot = odds::Jackpot{*jackpot, static_cast<std::uint64_t>(*sold)};
    }
    return entry;
}

// Expected winning rows per draw, summed over the classes that `counted` takes.
template <typename Counted>
double expectedRows(const odds::OutcomeCounts& counts, Counted counted) {
    // Summing winningRows over all outcomes and dividing by kOutcomes gives the mean number of
    // winning rows per draw.
    double rows = 0;
    for (const odds::PrizeClassInfo& info : odds::PrizeTable())
        if (counted(info))
            rows += static_cast<double>(counts.winningRows[odds::Index(info.prizeClass)]);
    return rows / static_cast<double>(odds::kOutcomes);
}

}  // namespace

OddsPanelView ComputeOddsPanel(TForm1& form) {
    const OddsRows input = SheetOddsRows(form);
    // A sheet without valid rows gets empty counts, so no count is made.
    return ComputeOddsPanel(
        form, input, input.rows.empty() ? odds::OutcomeCounts{} : odds::CountOutcomes(input.rows));
}

OddsPanelView ComputeOddsPanel(TForm1& form, const OddsRows& input,
                               const odds::OutcomeCounts& counts, const odds::Jackpot* jackpot) {
    const Words words(form);
    OddsPanelView view;
    view.title = StatusText(form, "Gewinnchancen");
    // Ignored rows are noted even when no valid row remains, so the empty panel still says why.
    for (const IgnoredRow& row : input.ignored)
        view.notes.push_back(FillIn(StatusText(form, "Reihe %1 ausgelassen: %2"),
                                    {std::to_string(row.row), words.RowFault(row.reason)}));
    if (input.rows.empty()) {
        view.empty =
            StatusText(form, "Keine gültige Tippreihe auf dem Tippschein: keine Gewinnchancen.");
        return view;
    }

    // The random column compares against as many random rows as the sheet has valid ones.
    const odds::RandomRowChances random = odds::RandomRows(input.rows.size());
    const double outcomes = static_cast<double>(odds::kOutcomes);
    view.header = {StatusText(form, "nächste Ziehung"),
                   CountText(form, static_cast<long long>(input.rows.size()), "Ihre %1 Reihe",
                             "Ihre %1 Reihen"),
                   StatusText(form, "zufällige Reihen"),
                   StatusText(form, "erwartete Gewinnreihen")};
    for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
        const int k = odds::Index(info.prizeClass);
        // The ours column passes the share of outcomes in which at least one row wins this class
        // to OneIn, and the expected column passes the winning rows per outcome.
        view.lines.push_back(
            {words.PrizeClass(info.prizeClass),
             words.OneIn(static_cast<double>(counts.atLeastOne[k]) / outcomes),
             words.OneIn(random.atLeastOne[k]),
             words.Significant(static_cast<double>(counts.winningRows[k]) / outcomes)});
    }
    view.lines.push_back(
        {StatusText(form, "irgendein Gewinn"),
         words.OneIn(static_cast<double>(counts.AnyPrize()) / outcomes),
         words.OneIn(random.anyPrize),
         words.Significant(expectedRows(counts, [](const auto&) { return true; }))});
    view.lines.push_back(
        {StatusText(form, "Geldgewinn"),
         words.OneIn(static_cast<double>(counts.AnyCash()) / outcomes), words.OneIn(random.anyCash),
         words.Significant(expectedRows(counts, [](const odds::PrizeClassInfo& info) {
             // The cash line leaves out class Two, so its sum is the any-prize sum without that
             // class.
             return info.prizeClass != odds::PrizeClass::Two;
         }))});

    // A jackpot given by the caller bypasses the form's entry, and the refusal stays empty.
    const JackpotEntry entry =
        jackpot ? JackpotEntry{*jackpot, {}} : readJackpotEntry(form, input.rows.size());
    view.jackpotRefusal = entry.refusal;
    // Without a readable latest draw, Popularity gets nullopt and no row is noted as repeating it.
    const auto latest = latestDraw(form);
    std::vector<double> popularity;
    // popularity gets one factor per valid row, in row order, including rows without reasons,
    // because ExpectedReturn uses all of them.
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const odds::PopularityNote note = odds::Popularity(input.rows[i], latest);
        popularity.push_back(note.factor);
        if (note.reasons.empty())
            continue;
        std::string reasons;
        for (const odds::PopularReason reason : note.reasons)
            reasons += (reasons.empty() ? "" : "; ") + words.PopularReason(reason, note);
        // positions maps the index among valid rows back to the row's number on the sheet.
        const std::string row = std::to_string(input.positions[i]);
        if (entry.jackpot)
            view.notes.push_back(FillIn(
                StatusText(form, kPopularRowWithJackpot),
                {row, reasons, words.Whole(odds::JackpotPerWinner(*entry.jackpot, note.factor)),
                 words.Whole(odds::JackpotPerWinner(*entry.jackpot, 1))}));
        else
            view.notes.push_back(FillIn(
                StatusText(form, "Reihe %1: viele spielen diese Reihe (%2)"), {row, reasons}));
    }
    const odds::ReturnFigures value = odds::ExpectedReturn(popularity, entry.jackpot);
    if (entry.jackpot)
        view.expectedReturn =
            FillIn(StatusText(form, kOddsExpectedReturnWithJackpot),
                   {words.Fixed(value.expectedReturnGbp, 2), words.Fixed(value.costGbp, 2),
                    words.Fixed(*value.jackpotShareGbp, 2), words.Whole(entry.jackpot->gbp),
                    words.Whole(static_cast<double>(entry.jackpot->rowsSold)),
                    words.Fixed(value.luckyDipValueGbp, 4)});
    else
        view.expectedReturn =
            FillIn(StatusText(form, kOddsExpectedReturn),
                   {words.Fixed(value.expectedReturnGbp, 2), words.Fixed(value.costGbp, 2),
                    words.Fixed(value.luckyDipValueGbp, 4)});
    view.meaning = StatusText(form, kOddsMeaning);
    return view;
}

const OddsPanelView& OddsPanel::Update(TForm1& form) {
    return refresh(form, true);
}

const OddsPanelView& OddsPanel::UpdateCounted(TForm1& form) {
    return refresh(form, false);
}

std::optional<std::vector<odds::RowMask>> OddsPanel::RowsToCount(TForm1& form) const {
    OddsRows input = SheetOddsRows(form);
    // Nothing to count when the sheet has no valid rows or they equal the rows counted last.
    if (input.rows.empty() || (m_counted && input.rows == m_countedRows))
        return std::nullopt;
    return std::move(input.rows);
}

void OddsPanel::TakeCounts(std::vector<odds::RowMask> rows, const odds::OutcomeCounts& counts) {
    m_countedRows = std::move(rows);
    m_counts = counts;
    m_counted = true;
    // The view is marked stale even when the key stays the same, so the next refresh uses the new
    // counts.
    m_valid = false;
}

const OddsPanelView& OddsPanel::refresh(TForm1& form, bool countHere) {
    // The key covers every input the view reads, so an unchanged key lets the cached view be
    // reused.
    std::string key = std::to_string(form.Sprache);
    for (int r = 0; r < kTippRows; ++r)
        for (const std::string& text : RowTexts(form, r))
            key += '|' + text;
    for (const char* edit : {kJackpotEdit, kSoldRowsEdit})
        key += '|' + entryText(form, edit);
    // The latest draw is in the key because the popularity notes depend on it.
    if (const auto latest = latestDraw(form))
        key += '#' + std::to_string(*latest);
    if (m_valid && key == m_key)
        return m_view;
    const OddsRows input = SheetOddsRows(form);
    if (!input.rows.empty() && !(m_counted && input.rows == m_countedRows)) {
        // The key and m_valid stay as they were, so every call keeps checking until TakeCounts
        // supplies the count.
        if (!countHere)
            return m_view;  // the figures of the rows before, until their count comes
        // TakeCounts clears m_valid, but the lines below set it again with the new view.
        TakeCounts(input.rows, odds::CountOutcomes(input.rows));
    }
    // With no valid rows, m_counts and the counted rows are kept, so rows typed again later need
    // no new count.
    m_view = ComputeOddsPanel(form, input, input.rows.empty() ? odds::OutcomeCounts{} : m_counts);
    m_key = std::move(key);
    m_valid = true;
    return m_view;
}

}  // namespace zw
