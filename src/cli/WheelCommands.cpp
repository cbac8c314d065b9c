// "wheel build", "wheel verify" and "wheel history": guaranteed wheels from the command line.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/Commands.h"
#include "cli/Flags.h"
#include "draws/Dates.h"
#include "draws/FileChecks.h"
#include "draws/TextConvert.h"
#include "draws/TextFile.h"
#include "draws/Ziehung.h"
#include "form/StatusTexts.h"
#include "ui/WheelTexts.h"
#include "ui/Words.h"
#include "wheel/WheelBuilder.h"
#include "wheel/WheelFile.h"
#include "wheel/WheelHistory.h"

namespace zw::cli {

namespace {

using namespace zw::wheel;

nlohmann::json numbersJson(Mask set) {
    return NumbersOf(set);
}

nlohmann::json rowsJson(const std::vector<Mask>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (Mask row : rows)
        list.push_back(numbersJson(row));
    return list;
}

WheelTask taskFromOptions(Context& context) {
    const auto pool = TakeOption(context, "--pool");
    const auto guarantee = TakeOption(context, "--guarantee");
    const auto keys = TakeOption(context, "--keys");
    if (!pool)
        throw UsageError(ErrorValue(ErrorKind::UsagePoolMissing));
    if (!guarantee)
        throw UsageError(ErrorValue(ErrorKind::UsageGuaranteeMissing));
    try {
        return ParseWheelTask(*pool, *guarantee, keys.value_or(""));
    } catch (const WheelInputError& e) {
        throw UsageError(PlainError("--" + WheelInputUsage(e.fault())));
    }
}

double secondsOption(Context& context) {
    const auto text = TakeOption(context, "--seconds");
    if (!text)
        return 10;
    std::istringstream in(*text);
    double seconds = -1;
    in >> seconds;
    if (!in || !in.eof() || seconds < 0 || seconds > 86'400)
        throw UsageError(
            ErrorValue(ErrorKind::UsageNotInRange, {"--seconds", *text, "0", "86400"}));
    return seconds;
}

std::uint64_t seedOption(Context& context) {
    const auto text = TakeOption(context, "--seed");
    if (!text)
        return 1;
    if (text->empty() || text->size() > 19 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAWholeNumber, {"--seed", *text}));
    return std::stoull(*text);
}

// The rows of the file, or a message shown and nothing.
std::optional<std::vector<Mask>> readWheel(Context& context, const std::string& path) {
    std::vector<Mask> rows;
    const bool read = context.main.Run([&] {
        try {
            rows = ReadWheelFile(path);
        } catch (const WheelFileError& e) {
            // Shown as every failure of a command is, in words already in the chosen language.
            throw ShownError(PlainError(Words(context.main.form).WheelFile(e.fault())));
        }
    });
    if (!read)
        return std::nullopt;
    if (rows.empty()) {
        context.platform.showMessage(
            FillIn(StatusText(context.main.form, "%1 enthält keine Reihen."), {path}));
        return std::nullopt;
    }
    return rows;
}

// The fields of "wheel build" and "wheel verify", and their text.
void report(Context& context, const WheelTask& task, const std::vector<Mask>& rows,
            const Verification& check, double seconds, const WheelBuildNotes& notes) {
    const WheelFacts facts = FactsOf(task);
    nlohmann::json& out = context.out;
    out["pool"] = numbersJson(task.pool);
    out["keys"] = numbersJson(task.keys);
    out["guarantee"] = {{"t", task.guarantee.t}, {"p", task.guarantee.p}};
    out["rows"] = rowsJson(rows);
    out["verified"] = check.verified;
    out["checked"] = check.checked;
    out["holes"] = check.holes;
    out["firstHoles"] = rowsJson(check.firstHoles);
    out["lowerBound"] = facts.lowerBound;
    out["lowerBoundKind"] = facts.lowerBoundKind;
    out["bestKnown"] = facts.bestKnown ? nlohmann::json(*facts.bestKnown) : nlohmann::json();
    out["conditionProbability"] = facts.conditionProbability;
    out["coverage"] = notes.coverage;
    if (notes.randomCoverage)
        out["randomCoverage"] = *notes.randomCoverage;
    out["cutShort"] = notes.cutShort;
    out["seconds"] = seconds;
    if (context.json)
        return;
    std::ostream& text = context.text;
    // The same lines as the page "Systeme", in the chosen language, then the rows.
    for (const std::string& line :
         Words(context.main.form).WheelSummary(task, rows.size(), check, facts, notes))
        text << line << '\n';
    for (Mask row : rows)
        text << NumbersText(row) << '\n';
}

std::optional<std::size_t> rowsOption(Context& context) {
    const auto text = TakeOption(context, "--rows");
    if (!text)
        return std::nullopt;
    if (text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos || std::stoul(*text) < 1)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAtLeastOne, {"--rows", *text}));
    return std::stoul(*text);
}

// The line of the file that holds its row number `row` (from 1): blank lines hold none.
std::size_t lineOfRow(const std::string& text, std::size_t row) {
    std::size_t line = 0, start = 0, seen = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++line;
        if (text.substr(start, end - start).find_first_not_of(" \t\r;,") != std::string::npos &&
            ++seen == row)
            return line;
        start = end + 1;
    }
    return row;
}

// The rows of FILE to keep, checked against the task; nothing and a message when they are not.
std::optional<std::vector<Mask>> keptRows(Context& context, const std::string& path,
                                          const WheelTask& task) {
    auto rows = readWheel(context, path);
    if (!rows)
        return std::nullopt;
    if (rows->size() > kMostKeptRows) {
        context.platform.showMessage(
            FillIn(StatusText(context.main.form,
                              "%1: %2 Reihen; mehr als %3 Reihen werden nicht ergänzt."),
                   {path, std::to_string(rows->size()), std::to_string(kMostKeptRows)}));
        return std::nullopt;
    }
    if (const auto fault = KeptRowsFault(*rows, task)) {
        // The player looks for the line, not the row.
        // The file was read a moment ago through the same checked read.
        std::string text;
        context.main.Run([&] { text = ReadWholeFile(path); });
        const std::string line = std::to_string(lineOfRow(text, fault->row));
        const TForm1& form = context.main.form;
        context.platform.showMessage(
            fault->outside ? FillIn(StatusText(form, "%1, Zeile %2: %3 liegt nicht im Zahlenpool."),
                                    {path, line, NumbersText(fault->outside, ", ")})
                           : FillIn(StatusText(form, "%1, Zeile %2: die festen Zahlen %3 fehlen."),
                                    {path, line, NumbersText(fault->missingKeys, ", ")}));
        return std::nullopt;
    }
    return rows;
}

// Searches side by side: every core by default.
int threadsOption(Context& context) {
    const auto text = TakeOption(context, "--threads");
    if (!text)
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (text->empty() || text->size() > 2 ||
        text->find_first_not_of("0123456789") != std::string::npos || std::stoi(*text) < 1 ||
        std::stoi(*text) > 64)
        throw UsageError(ErrorValue(ErrorKind::UsageNotInRange, {"--threads", *text, "1", "64"}));
    return std::stoi(*text);
}

int buildCommand(Context& context) {
    const WheelTask task = taskFromOptions(context);
    BuildOptions options;
    options.seconds = secondsOption(context);
    options.seed = seedOption(context);
    options.published = TakeFlag(context, "--published");
    options.threads = threadsOption(context);
    const auto keep = TakeOption(context, "--keep");
    const auto rows = rowsOption(context);
    const auto out = TakeOption(context, "--out");
    RequireNoMoreArguments(context);
    if (keep && rows)
        throw UsageError(ErrorValue(ErrorKind::UsageDoNotGoTogether, {"--keep", "--rows"}));
    if (rows && *rows > Binomial(Count(task.rest()), task.freeSlots()))
        throw UsageError(
            ErrorValue(ErrorKind::UsageRowsBeyondPool,
                       {"--rows", std::to_string(*rows),
                        std::to_string(Binomial(Count(task.rest()), task.freeSlots()))}));
    if (keep) {
        const auto kept = keptRows(context, *keep, task);
        if (!kept)
            return 1;
        options.keep = *kept;
    }
    options.rows = rows.value_or(0);
    if (const std::string same = Words(context.main.form).WheelSameAsPSix(task); !same.empty())
        context.platform.showMessage(same + " --guarantee " + std::to_string(task.guarantee.t) +
                                     "if6");
    // A file that cannot be written is said before the search, not after it.
    if (out && !context.main.Run([&] { WriteTarget(*out); }))
        return 1;
    const BuiltWheel wheel = BuildWheel(task, options);
    if (wheel.problem != BuildProblem::None) {
        context.platform.showMessage(Words(context.main.form).WheelProblem(wheel.problem));
        return 1;
    }
    report(context, task, wheel.rows, wheel.verification, wheel.seconds,
           {wheel.coverage, wheel.randomCoverage, wheel.cutShort});
    if (out && !context.main.Run([&] { WriteWheelFile(*out, wheel.rows); }))
        return 1;
    if (wheel.verification.faultyRow) {
        context.platform.showMessage(FillIn(StatusText(context.main.form, kWheelFaultyRow),
                                            {std::to_string(wheel.verification.faultyRow)}));
        return 1;
    }
    if (!wheel.verification.verified && !rows) {
        context.platform.showMessage(StatusText(context.main.form, kWheelBudgetEndedWithHoles));
        return 1;
    }
    return 0;
}

int verifyCommand(Context& context) {
    if (context.args.empty() || context.args[0].starts_with("--"))
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"wheel verify", "FILE"}));
    const std::string path = context.args[0];
    context.args.erase(context.args.begin());
    const WheelTask task = taskFromOptions(context);
    RequireNoMoreArguments(context);
    const auto rows = readWheel(context, path);
    if (!rows)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const Verification check = CheckWheel(*rows, task);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double coverage = check.verified ? 1.0 : check.faultyRow ? 0.0 : Coverage(*rows, task);
    report(context, task, *rows, check, seconds, {coverage, std::nullopt, false});
    return check.verified ? 0 : 1;
}

int historyCommand(Context& context) {
    if (context.args.empty() || context.args[0].starts_with("--"))
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"wheel history", "FILE"}));
    const std::string path = context.args[0];
    context.args.erase(context.args.begin());
    // The look-back starts with the game played now unless told otherwise.
    const auto stored = DrawsInRange(context, DefaultReplayStart());
    if (context.main.lastRunFailed())
        return 1;
    const auto rows = readWheel(context, path);
    if (!rows)
        return 1;
    std::vector<PastDraw> draws;
    double firstDate = 0;
    for (const TZiehung& z : stored) {
        const auto draw = PastDrawOf(z);
        if (!draw)
            continue;
        if (draws.empty())
            firstDate = z.Datum;
        draws.push_back(*draw);
    }
    const WheelReplay replay = ReplayWheel(*rows, draws);
    nlohmann::json wins = nlohmann::json::object();
    for (int c = 0; c < kPrizeClasses; ++c)
        wins[std::string(PrizeClassName(static_cast<PrizeClass>(c)))] =
            replay.wins[static_cast<std::size_t>(c)];
    context.out["draws"] = replay.draws;
    context.out["wins"] = wins;
    context.out["costGbp"] = replay.costGbp;
    context.out["prizeGbp"] = replay.prizeGbp;
    context.out["luckyDips"] = replay.luckyDips;
    context.out["pricedFrom"] =
        replay.pricedFrom ? nlohmann::json(FormatIsoDate(*replay.pricedFrom)) : nlohmann::json();
    context.out["pricedDraws"] = replay.pricedDraws;
    context.out["pricedCostGbp"] = replay.pricedCostGbp;
    context.out["unpricedDraws"] = replay.unpricedDraws;
    context.out["unplayableRows"] = replay.unplayableRows;
    if (!context.json) {
        // The draws replayed are counted from the first of them.
        const std::string since = replay.draws > 0 ? FormatDate(firstDate) : std::string("-");
        for (const std::string& line : Words(context.main.form).WheelHistory(since, replay))
            context.text << line << '\n';
    }
    return 0;
}

}  // namespace

int WheelCommand(Context& context) {
    if (context.args.empty())
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"wheel", "build | verify | history"}));
    const std::string action = context.args[0];
    context.args.erase(context.args.begin());
    if (action == "build")
        return buildCommand(context);
    if (action == "verify")
        return verifyCommand(context);
    if (action == "history")
        return historyCommand(context);
    throw UsageError(
        ErrorValue(ErrorKind::UsageNotOneOf, {"wheel", action, "build, verify, history"}));
}

}  // namespace zw::cli
