// The words of the wheels: why a task is refused, and the lines that describe a wheel and its
// replay, shared by the page "Systeme" and the command line so both say the same.
#include "ui/Words.h"

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "lotto/Eras.h"
#include "lotto/Prizes.h"
#include "odds/ExpectedReturn.h"
#include "ui/WheelTexts.h"

namespace zw {

using namespace wheel;

namespace {

using Kind = WheelInputFault::Kind;

std::string proofText(const Words& words, const Verification& check) {
    if (check.faultyRow)
        return words.Fill(kWheelFaultyRow, {std::to_string(check.faultyRow)});
    if (check.verified)
        return words.Fill("garantiert: geprüft über alle %1 Kombinationen",
                          {std::to_string(check.checked)});
    if (!check.complete)
        return words.Text("nicht garantiert: die Prüfung wurde abgebrochen");
    return words.Fill(
        kWheelHoles,
        {std::to_string(check.holes), std::to_string(check.checked),
         check.firstHoles.empty() ? std::string("-") : NumbersText(check.firstHoles.front(), " ")});
}

std::size_t stake(std::size_t rows) {
    return rows * static_cast<std::size_t>(lotto::CurrentRowPriceGbp());
}

// What t matches in one row win: the class and its prize.
std::string payoutText(const Words& words, const WheelTask& task) {
    const int t = task.guarantee.t;
    std::string prize;
    if (t == 2)
        prize = words.Text("ein Gratis-Lucky-Dip");
    else if (t == 6)
        prize = words.Text("der Jackpot");
    else
        // Today's fixed prize of the class t matches win.
        prize = words.Whole(lotto::Info(*lotto::ClassOf(t, false)).prizeGbp.value_or(0)) + " GBP";
    if (task.rest() == kAllNumbers && task.keys == 0)
        return words.Fill(kWheelPayoutEveryDraw, {std::to_string(t), prize});
    return words.Fill(kWheelPayout, {std::to_string(t), prize, std::to_string(task.guarantee.p),
                                     std::to_string(Count(task.rest()))});
}

}  // namespace

std::vector<std::string> Words::WheelSummary(const WheelTask& task, std::size_t rows,
                                             const Verification& check, const WheelFacts& facts,
                                             const WheelBuildNotes& notes) const {
    const Guarantee g = task.guarantee;
    std::vector<std::string> lines;
    std::string what =
        Fill(kWheelSummary, {std::to_string(rows), std::to_string(g.t), std::to_string(g.p),
                             std::to_string(Count(task.rest())), std::to_string(stake(rows))});
    if (task.keys)
        what += "; " + Fill("feste Zahlen: %1", {NumbersText(task.keys, ", ")});
    lines.push_back(what);
    lines.push_back(WheelBounds(facts));
    lines.push_back(proofText(*this, check));
    if (check.verified)
        lines.push_back(payoutText(*this, task));
    else if (check.complete && !check.faultyRow && rows > 0) {
        std::string random = "-";
        if (notes.randomCoverage)
            random = Fixed(*notes.randomCoverage * 100, 2);
        lines.push_back(Fill(kWheelCoverage, {Fixed(notes.coverage * 100, 2), std::to_string(g.p),
                                              std::to_string(rows), random}));
    }
    const double chance = facts.conditionProbability;
    lines.push_back(
        Fill(kWheelCondition,
             {std::to_string(g.p), Fixed(chance * 100, chance < 0.01 ? 6 : 4), OneIn(chance)}));
    if (rows > 0) {
        const std::vector<double> plain(rows, 1.0);
        const odds::ReturnFigures value = odds::ExpectedReturn(plain, std::nullopt);
        lines.push_back(Fill(kWheelExpectedLoss, {Fixed(value.costGbp - value.expectedReturnGbp, 2),
                                                  Fixed(value.costGbp, 2)}));
    }
    if (const std::string same = WheelSameAsPSix(task); !same.empty())
        lines.push_back(same);
    if (notes.cutShort)
        lines.push_back(Text(kWheelCutShort));
    return lines;
}

std::string Words::WheelBounds(const WheelFacts& facts) const {
    const std::string kind = facts.lowerBoundKind == "schoenheim" ? "Schönheim"
                             : facts.lowerBoundKind == "turan"    ? "Turán"
                             : facts.lowerBoundKind == "fueredi-szekely-zubor"
                                 ? "Füredi–Székely–Zubor"
                                 : Text("Abzählung");
    const std::string best =
        facts.bestKnown ? Fill(kWheelRowsAndStake,
                               {std::to_string(*facts.bestKnown),
                                std::to_string(stake(static_cast<std::size_t>(*facts.bestKnown)))})
                        : Text("unbekannt");
    return Fill(kWheelBounds,
                {std::to_string(facts.lowerBound), kind,
                 std::to_string(stake(static_cast<std::size_t>(facts.lowerBound))), best});
}

std::string Words::WheelSameAsPSix(const WheelTask& task) const {
    if (!FactsOf(task).sameAsPSix)
        return {};
    return Fill(kWheelSameAsPSix,
                {std::to_string(task.guarantee.t), std::to_string(task.guarantee.p)});
}

std::vector<std::string> Words::WheelHistory(const std::string& since,
                                             const WheelReplay& replay) const {
    std::vector<std::string> lines{
        Fill(kWheelHistory, {since, std::to_string(replay.draws), std::to_string(replay.costGbp),
                             std::to_string(replay.prizeGbp), std::to_string(replay.luckyDips)})};
    if (replay.unpricedDraws > 0 && replay.pricedFrom)
        lines.push_back(
            Fill(kWheelHistoryPriced,
                 {FormatDate(*replay.pricedFrom), std::to_string(replay.pricedDraws),
                  std::to_string(replay.pricedCostGbp), std::to_string(replay.unpricedDraws)}));
    else if (replay.unpricedDraws > 0)
        lines.push_back(Text(kWheelHistoryUnpriced));
    if (replay.unplayableRows > 0)
        lines.push_back(
            Fill(kWheelHistoryUnplayable, {std::to_string(replay.unplayableRows),
                                           std::to_string(lotto::kGameEras.front().balls)}));
    for (int c = 0; c < kPrizeClasses; ++c) {
        const auto k = static_cast<std::size_t>(c);
        lines.push_back(Fill("%1: %2-mal, %3 GBP", {PrizeClass(static_cast<lotto::PrizeClass>(c)),
                                                    std::to_string(replay.wins[k]),
                                                    std::to_string(replay.prizeByClassGbp[k])}));
    }
    return lines;
}

std::string Words::WheelInput(const WheelInputFault& fault) const {
    const bool keys = fault.field == WheelField::Keys;
    switch (fault.kind) {
        case Kind::NotANumber:
        case Kind::EmptyEntry:
        case Kind::RangeBackwards:
            return Fill(keys ? kWheelKeyNotANumber : kWheelPoolNotANumber, {fault.text});
        case Kind::OutOfRange:
            return Fill(keys ? kWheelKeyNotANumber : kWheelPoolNotANumber,
                        {std::to_string(fault.value)});
        case Kind::Repeated:
            return Fill(keys ? kWheelKeyTwice : kWheelPoolTwice, {std::to_string(fault.value)});
        case Kind::NotAGuarantee:
            return Fill(kWheelNotAGuarantee, {fault.text});
        case Kind::PAboveSix:
        case Kind::TBelowTwo:
        case Kind::TAboveP:
        case Kind::ImpossibleGuarantee:
            return Fill(kWheelImpossibleGuarantee,
                        {std::to_string(fault.value), std::to_string(fault.other)});
        case Kind::PoolOutsideGame:
            return Text(kWheelPoolOutsideGame);
        case Kind::PoolTooSmall:
            return Fill(kWheelPoolTooSmall, {std::to_string(fault.value)});
        case Kind::KeysOutsidePool:
            // One number at a time, as the player corrects them.
            return Fill(kWheelKeyOutsidePool, {std::to_string(Lowest(fault.numbers))});
        case Kind::NoRoomForT:
        case Kind::NoRestForP:
            return Fill(kWheelTooManyKeys, {std::to_string(fault.value), std::to_string(fault.t),
                                            std::to_string(fault.p)});
    }
    return {};
}

std::string Words::WheelProblem(BuildProblem problem) const {
    return problem == BuildProblem::None ? std::string() : Text(kWheelNoConstruction);
}

std::string Words::WheelFile(const WheelFileFault& fault) const {
    using FileKind = WheelFileFault::Kind;
    const std::string line = std::to_string(fault.line);
    std::string what;
    switch (fault.kind) {
        case FileKind::NotANumber:
            what = Fill(kWheelFileNotANumber, {line, "\"" + fault.text + "\""});
            break;
        case FileKind::OutOfRange:
            what = Fill(kWheelFileOutOfRange, {line, fault.text});
            break;
        case FileKind::Twice:
            what = Fill(kWheelFileTwice, {line, fault.text});
            break;
        case FileKind::Count:
            what = Fill(kWheelFileCount, {line, fault.text});
            break;
    }
    return fault.path.empty() ? what : Fill(kWheelFileRefused, {fault.path, what});
}

std::string WheelInputUsage(const WheelInputFault& fault) {
    const char* const field = fault.field == WheelField::Pool        ? "pool"
                              : fault.field == WheelField::Guarantee ? "guarantee"
                                                                     : "keys";
    const std::string v = std::to_string(fault.value);
    const std::string other = std::to_string(fault.other);
    std::string what;
    switch (fault.kind) {
        case Kind::NotANumber:
            what = "\"" + fault.text + "\" is not a number";
            break;
        case Kind::OutOfRange:
            what = v + " is outside 1..59";
            break;
        case Kind::EmptyEntry:
            what = "an empty entry in \"" + fault.text + "\"";
            break;
        case Kind::RangeBackwards:
            what = "the range " + fault.text + " runs backwards";
            break;
        case Kind::Repeated:
            what = v + " is repeated";
            break;
        case Kind::NotAGuarantee:
            what = "\"" + fault.text + "\" is not of the form TifP, as 3if4";
            break;
        case Kind::PAboveSix:
            what = "p = " + other + " is more than the six numbers drawn";
            break;
        case Kind::TBelowTwo:
            what = "t = " + v + " is less than 2";
            break;
        case Kind::TAboveP:
            what = "t = " + v + " is more than p = " + other;
            break;
        case Kind::ImpossibleGuarantee:
            what = v + " if " + other + " is not possible";
            break;
        case Kind::PoolOutsideGame:
            what = "numbers must lie in 1..59";
            break;
        case Kind::PoolTooSmall:
            what = v + " numbers; a pool needs at least 6";
            break;
        case Kind::KeysOutsidePool:
            what = NumbersText(fault.numbers, ", ") + " not in the pool";
            break;
        case Kind::NoRoomForT:
            what = "too many key numbers (" + v + "): a row keeps room for " + other +
                   " further numbers, the guarantee needs " + std::to_string(fault.t);
            break;
        case Kind::NoRestForP:
            what = "too many key numbers (" + v + "): the pool keeps " + other +
                   " other numbers, the guarantee speaks of " + std::to_string(fault.p);
            break;
    }
    return std::string(field) + ": " + what;
}

}  // namespace zw
