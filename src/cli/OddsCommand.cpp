#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "draws/TextConvert.h"
#include "odds/ExpectedReturn.h"
#include "odds/OutcomeCounts.h"
#include "odds/Popularity.h"
#include "odds/RandomRows.h"
#include "ui/OddsPanel.h"
#include "ui/OddsRows.h"
#include "ui/RandomnessTest.h"

namespace zw::cli {

namespace {

double positiveNumber(const std::string& option, const std::string& text) {
    double value = 0;
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(value) || value <= 0)
        throw UsageError(option + ": \"" + text + "\" is not a positive number");
    return value;
}

std::uint64_t positiveWholeNumber(const std::string& option, const std::string& text) {
    const double value = positiveNumber(option, text);
    if (value != std::floor(value) || value > 1e15)
        throw UsageError(option + ": \"" + text + "\" is not a whole number of rows");
    return static_cast<std::uint64_t>(value);
}

std::optional<odds::Jackpot> jackpotOptions(Context& context) {
    const auto jackpot = TakeOption(context, "--jackpot");
    const auto sold = TakeOption(context, "--sold");
    if (!jackpot && !sold)
        return std::nullopt;
    if (!jackpot || !sold)
        throw UsageError("--jackpot and --sold go together: the jackpot in GBP and the rows sold");
    return odds::Jackpot{positiveNumber("--jackpot", *jackpot),
                         positiveWholeNumber("--sold", *sold)};
}

nlohmann::json numbersJson(odds::RowMask row) {
    return odds::NumbersOf(row);
}

std::string significant(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// "1 : 96.17" for a chance, or "-" for none.
std::string oneIn(std::uint64_t count, std::uint64_t of) {
    if (count == 0)
        return "-";
    return "1 : " + FormatFixed(static_cast<double>(of) / static_cast<double>(count), 2);
}

std::string oneIn(double chance) {
    return chance <= 0 ? "-" : "1 : " + FormatFixed(1 / chance, 2);
}

}  // namespace

int OddsCommand(Context& context) {
    const auto rowsFile = TakeOption(context, "--rows");
    const auto jackpot = jackpotOptions(context);
    RequireNoMoreArguments(context);

    OddsRows input;
    if (rowsFile) {
        std::ifstream file(*rowsFile, std::ios::binary);
        std::stringstream text;
        if (file)
            text << file.rdbuf();
        if (!file || file.bad()) {
            context.platform.showMessage("Die Datei " + *rowsFile + " kann nicht gelesen werden.");
            return 1;
        }
        input = OddsRowsFromText(text.str());
    } else {
        input = SheetOddsRows(context.main.form);
    }

    nlohmann::json ignored = nlohmann::json::array();
    for (const IgnoredRow& row : input.ignored)
        ignored.push_back({{"row", row.row}, {"reason", row.reason}});
    nlohmann::json rows = nlohmann::json::array();
    for (const odds::RowMask row : input.rows)
        rows.push_back(numbersJson(row));
    context.out["rows"] = rows;
    context.out["ignored"] = ignored;
    if (!context.json)
        for (const IgnoredRow& row : input.ignored)
            context.text << "Reihe " << row.row << " ausgelassen: " << row.reason << '\n';
    if (input.rows.empty()) {
        context.platform.showMessage(
            rowsFile ? "Keine gültige Reihe in " + *rowsFile + ": keine Gewinnchancen."
                     : "Keine gültige Tippreihe auf dem Tippschein: keine Gewinnchancen.");
        return 1;
    }

    const odds::OutcomeCounts counts = odds::CountOutcomes(input.rows);
    const odds::RandomRowChances random = odds::RandomRows(input.rows.size());
    const auto latest = LatestDrawRow(context.main.form);
    std::vector<double> popularity;
    nlohmann::json popular = nlohmann::json::array();
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const odds::PopularityNote note = odds::Popularity(input.rows[i], latest);
        popularity.push_back(note.factor);
        if (note.reasons.empty())
            continue;
        nlohmann::json reasons = nlohmann::json::array();
        for (const odds::PopularReason reason : note.reasons)
            reasons.push_back(odds::ReasonText(reason, note));
        popular.push_back({{"row", input.positions[i]}, {"reasons", reasons}});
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

    if (!context.json) {
        std::ostream& out = context.text;
        out << input.rows.size() << " Reihen, " << odds::kOutcomes
            << " mögliche Ziehungen mit Zusatzzahl\n";
        out << "Klasse  mind. eine Reihe   (zufällige Reihen)   erwartete Gewinnreihen\n";
        for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
            const int k = odds::Index(info.prizeClass);
            out << info.name << std::string(8 - info.name.size(), ' ')
                << oneIn(counts.atLeastOne[k], odds::kOutcomes) << "   ("
                << oneIn(random.atLeastOne[k]) << ")   "
                << significant(static_cast<double>(counts.winningRows[k]) / outcomes) << '\n';
        }
        out << "irgendein Gewinn: " << oneIn(counts.AnyPrize(), odds::kOutcomes) << "   ("
            << oneIn(random.anyPrize) << ")\n";
        out << "Geldgewinn:       " << oneIn(counts.AnyCash(), odds::kOutcomes) << "   ("
            << oneIn(random.anyCash) << ")\n";
        out << "Erwartete Rückzahlung: " << FormatFixed(value.expectedReturnGbp, 2) << " GBP für "
            << FormatFixed(value.costGbp, 2) << " GBP Einsatz (Lucky Dip bewertet mit "
            << FormatFixed(value.luckyDipValueGbp, 4) << " GBP, dem Erwartungswert einer Reihe)";
        if (value.jackpotShareGbp)
            out << ", davon Jackpotanteil " << FormatFixed(*value.jackpotShareGbp, 2) << " GBP";
        else
            out << ", ohne Jackpot";
        out << '\n';
        out << kOddsMeaning << '\n';
        for (const auto& note : popular) {
            out << "Reihe " << note["row"].get<int>() << ": viele spielen diese Reihe (";
            for (std::size_t i = 0; i < note["reasons"].size(); ++i)
                out << (i == 0 ? "" : "; ") << note["reasons"][i].get<std::string>();
            out << ")\n";
        }
    }
    return 0;
}

int RandomnessCommand(Context& context) {
    RequireNoMoreArguments(context);
    odds::RandomnessReport report;
    if (!context.main.Run([&] { report = TestRandomnessOfWindow(context.main.form); }))
        return 1;
    nlohmann::json gaps = nlohmann::json::array();
    for (const odds::NumberGap& gap : report.gaps)
        gaps.push_back({{"number", gap.number}, {"absent", gap.absent}, {"chance", gap.chance}});
    const std::string verdict = odds::VerdictText(report);
    context.out["draws"] = report.draws;
    context.out["counts"] = report.counts;
    context.out["expected"] = report.expected;
    context.out["chiSquare"] = report.chiSquare;
    context.out["degreesOfFreedom"] = report.degreesOfFreedom;
    context.out["pValue"] = report.pValue;
    context.out["gaps"] = gaps;
    context.out["overdue20"] = report.overdue20;
    context.out["overdue20Expected"] = report.overdue20Expected;
    context.out["verdict"] = verdict;
    if (!context.json) {
        std::ostream& out = context.text;
        out << "Ziehungen: " << report.draws
            << "   erwartet je Zahl: " << FormatFixed(report.expected, 2) << '\n';
        out << "Chi-Quadrat (58/53 korrigiert): " << FormatFixed(report.chiSquare, 2) << " bei "
            << report.degreesOfFreedom << " Freiheitsgraden, p = " << FormatFixed(report.pValue, 4)
            << '\n';
        out << "Zahlen 20 oder mehr Ziehungen ausgeblieben: " << report.overdue20
            << " (durch Zufall erwartet: " << FormatFixed(report.overdue20Expected, 1) << ")\n";
        for (std::size_t i = 0; i < report.gaps.size() && i < 5; ++i)
            out << "Zahl " << report.gaps[i].number << " blieb " << report.gaps[i].absent
                << " Ziehungen aus: so lange bleibt eine Zahl in "
                << FormatFixed(report.gaps[i].chance * 100, 2) << " % der Fälle aus\n";
        out << verdict << '\n';
    }
    return 0;
}

}  // namespace zw::cli
