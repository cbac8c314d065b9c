#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "cli/Commands.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "odds/ExpectedReturn.h"
#include "odds/OutcomeCounts.h"
#include "odds/Popularity.h"
#include "odds/RandomRows.h"
#include "ui/OddsPanel.h"
#include "ui/OddsRows.h"
#include "ui/RandomnessChart.h"
#include "ui/RandomnessTest.h"
#include "ui/Words.h"

namespace zw::cli {

namespace {

// An amount as the chosen language writes it ("5.000.000" in German, "5,000,000" in English) or
// as plain digits.
double positiveNumber(const TForm1& form, const std::string& option, const std::string& text) {
    const auto value = Words(form).ParseNumber(text);
    if (!value || *value <= 0)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAPositiveNumber, {option, text}));
    return *value;
}

std::uint64_t positiveWholeNumber(const TForm1& form, const std::string& option,
                                  const std::string& text) {
    const double value = positiveNumber(form, option, text);
    if (value != std::floor(value) || value > 1e15)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAtLeastOne, {option, text}));
    return static_cast<std::uint64_t>(value);
}

std::optional<odds::Jackpot> jackpotOptions(Context& context) {
    const auto jackpot = TakeOption(context, "--jackpot");
    const auto sold = TakeOption(context, "--sold");
    if (!jackpot && !sold)
        return std::nullopt;
    if (!jackpot || !sold)
        throw UsageError(ErrorValue(ErrorKind::UsageGoTogether, {"--jackpot", "--sold"}));
    const TForm1& form = context.main.form;
    return odds::Jackpot{positiveNumber(form, "--jackpot", *jackpot),
                         positiveWholeNumber(form, "--sold", *sold)};
}

nlohmann::json numbersJson(odds::RowMask row) {
    return odds::NumbersOf(row);
}

// Characters, not bytes: the labels hold umlauts and Cyrillic letters.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

// The panel's figures as a table with the header, then the expected return, what it means and
// the notes: the same texts as the window, in the chosen language.
void printOdds(std::ostream& out, const OddsPanelView& view, const std::string& outcomes) {
    out << view.title << ": " << outcomes << '\n';
    std::vector<std::array<std::string, 4>> table{view.header};
    for (const OddsFigureLine& line : view.lines)
        table.push_back({line.label, line.ours, line.random, line.expected});
    std::array<std::size_t, 4> widths{};
    for (const auto& row : table)
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    for (const auto& row : table) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += padded(row[c], c + 1 < row.size() ? widths[c] + 3 : 0);
        out << line << '\n';
    }
    out << view.expectedReturn << '\n' << view.meaning << '\n';
    if (!view.jackpotRefusal.empty())
        out << view.jackpotRefusal << '\n';
    for (const std::string& note : view.notes)
        out << note << '\n';
}

}  // namespace

int OddsCommand(Context& context) {
    const auto rowsFile = TakeOption(context, "--rows");
    const auto jackpot = jackpotOptions(context);
    RequireNoMoreArguments(context);
    TForm1& form = context.main.form;

    OddsRows input;
    if (rowsFile) {
        if (!context.main.Run([&] { input = ReadOddsRowsFile(*rowsFile); }))
            return 1;
    } else {
        input = SheetOddsRows(form);
    }

    nlohmann::json ignored = nlohmann::json::array();
    for (const IgnoredRow& row : input.ignored)
        ignored.push_back({{"row", row.row},
                           {"reason", Words(form).RowFault(row.reason)},
                           {"reasonKey", odds::RowFaultKey(row.reason.kind)}});
    nlohmann::json rows = nlohmann::json::array();
    for (const odds::RowMask row : input.rows)
        rows.push_back(numbersJson(row));
    context.out["rows"] = rows;
    context.out["ignored"] = ignored;
    // A file is the player's list of rows: figures for part of it would pass for the whole.
    if (rowsFile && !input.ignored.empty()) {
        context.platform.showMessage(
            FillIn(StatusText(form, "%1: Zeile %2 ist keine Reihe aus sechs Zahlen von 1 bis 59."),
                   {*rowsFile, std::to_string(input.ignored.front().row)}) +
            " (" + Words(form).RowFault(input.ignored.front().reason) + ")");
        return 1;
    }
    if (input.rows.empty()) {
        if (!context.json)
            for (const std::string& note : ComputeOddsPanel(form, input, {}).notes)
                context.text << note << '\n';
        context.platform.showMessage(
            rowsFile
                ? FillIn(StatusText(form, "Keine gültige Reihe in %1: keine Gewinnchancen."),
                         {*rowsFile})
                : StatusText(form,
                             "Keine gültige Tippreihe auf dem Tippschein: keine Gewinnchancen."));
        return 1;
    }

    if (input.rows.size() > odds::kMostCountedRows) {
        const std::string tooMany =
            StatusText(form, "Gewinnchancen für höchstens %1 Reihen; %2 enthält %3 Reihen.");
        context.platform.showMessage(FillIn(
            tooMany,
            {Words(form).Whole(static_cast<double>(odds::kMostCountedRows)), rowsFile.value_or(""),
             Words(form).Whole(static_cast<double>(input.rows.size()))}));
        return 1;
    }
    const odds::OutcomeCounts counts = odds::CountOutcomes(input.rows);
    const odds::RandomRowChances random = odds::RandomRows(input.rows.size());
    const auto latest = LatestDrawRow(form);
    std::vector<double> popularity;
    nlohmann::json popular = nlohmann::json::array();
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const odds::PopularityNote note = odds::Popularity(input.rows[i], latest);
        popularity.push_back(note.factor);
        if (note.reasons.empty())
            continue;
        nlohmann::json reasons = nlohmann::json::array();
        nlohmann::json keys = nlohmann::json::array();
        for (const odds::PopularReason reason : note.reasons) {
            reasons.push_back(Words(form).PopularReason(reason, note));
            keys.push_back(odds::PopularReasonKey(reason));
        }
        popular.push_back(
            {{"row", input.positions[i]}, {"reasons", reasons}, {"reasonKeys", keys}});
    }
    const odds::ReturnFigures value = odds::ExpectedReturn(popularity, jackpot);

    const double outcomes = static_cast<double>(odds::kOutcomes);
    nlohmann::json classes = nlohmann::json::array();
    for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
        const int k = odds::Index(info.prizeClass);
        classes.push_back(
            {{"class", info.name},
             {"prizeGbp", info.prizeGbp ? nlohmann::json(*info.prizeGbp) : nullptr},
             {"best", counts.best[k]},
             {"atLeastOne", counts.atLeastOne[k]},
             {"expectedWinningRows", static_cast<double>(counts.winningRows[k]) / outcomes},
             {"randomAtLeastOne", random.atLeastOne[k]},
             {"randomBest", random.best[k]}});
    }
    context.out["outcomes"] = odds::kOutcomes;
    context.out["classes"] = classes;
    context.out["anyPrize"] = counts.AnyPrize();
    context.out["anyCash"] = counts.AnyCash();
    context.out["randomAnyPrize"] = random.anyPrize;
    context.out["randomAnyCash"] = random.anyCash;
    context.out["expectedReturnGbp"] = value.expectedReturnGbp;
    context.out["costGbp"] = value.costGbp;
    context.out["luckyDipValueGbp"] = value.luckyDipValueGbp;
    if (value.jackpotShareGbp)
        context.out["jackpotShareGbp"] = *value.jackpotShareGbp;
    context.out["popular"] = popular;

    if (!context.json)
        printOdds(context.text,
                  ComputeOddsPanel(form, input, counts, jackpot ? &*jackpot : nullptr),
                  FillIn(StatusText(form, kOddsOutcomesLine),
                         {Words(form).Whole(static_cast<double>(odds::kOutcomes))}));
    return 0;
}

int RandomnessCommand(Context& context) {
    const auto eraName = TakeOption(context, "--era");
    RequireNoMoreArguments(context);
    const lotto::GameEra* era = nullptr;
    if (eraName && !(era = lotto::EraNamed(*eraName)))
        throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf,
                                    {"stats randomness --era", *eraName, "6/49, 6/59"}));
    WindowRandomness test;
    if (!context.main.Run([&] { test = TestRandomnessOfWindow(context.main.form, era); }))
        return 1;
    const odds::RandomnessReport& report = test.report;
    TForm1& form = context.main.form;
    nlohmann::json gaps = nlohmann::json::array();
    for (const odds::NumberGap& gap : report.gaps)
        gaps.push_back({{"number", gap.number}, {"absent", gap.absent}, {"chance", gap.chance}});
    nlohmann::json leftOutEras = nlohmann::json::array();
    for (const LeftOutDraws& part : test.leftOut)
        leftOutEras.push_back({{"era", part.era->name}, {"draws", part.draws}});
    std::string reason;
    for (const std::string& line : RandomnessLeftOutLines(form, test))
        reason += (reason.empty() ? "" : " ") + line;
    context.out["draws"] = report.draws;
    context.out["counts"] =
        std::vector<int>(report.counts.begin(), report.counts.begin() + report.balls);
    context.out["expected"] = report.expected;
    context.out["chiSquare"] = report.chiSquare;
    context.out["degreesOfFreedom"] = report.degreesOfFreedom;
    context.out["pValue"] = report.pValue;
    context.out["gaps"] = gaps;
    context.out["overdue20"] = report.overdue20;
    context.out["overdue20Expected"] = report.overdue20Expected;
    const std::string summary = RandomnessSummary(form, report);
    context.out["verdict"] = summary.substr(0, summary.find('\n'));
    context.out["verdictKey"] = odds::VerdictKey(report.verdict);
    context.out["counted"] = {
        {"era", test.era->name},
        {"balls", test.era->balls},
        {"draws", report.draws},
        {"from", test.firstCounted > 0 ? FormatIsoDate(test.firstCounted) : ""},
        {"to", test.lastCounted > 0 ? FormatIsoDate(test.lastCounted) : ""},
        {"bonusCounted", false}};
    context.out["leftOut"] = {{"draws", test.leftOutDraws()},
                              {"reason", reason},
                              {"reasonKey", test.leftOut.empty() ? "" : "otherGame"},
                              {"eras", leftOutEras}};
    if (!context.json) {
        std::ostream& out = context.text;
        out << FillIn(StatusText(form, kRandomnessCaption),
                      {std::to_string(report.draws), Words(form).Fixed(report.expected, 2)})
            << '\n'
            << RandomnessText(form, test) << '\n';
        for (std::size_t i = 0; i < report.gaps.size() && i < 5; ++i)
            out << FillIn(StatusText(form, kGapLine),
                          {std::to_string(report.gaps[i].number),
                           std::to_string(report.gaps[i].absent),
                           Words(form).Fixed(report.gaps[i].chance * 100, 2)})
                << '\n';
    }
    return 0;
}

}  // namespace zw::cli
