// The lines that describe a wheel and its replay, shared by the page "Systeme" and the command
// line so both say the same in the chosen language.
#include "ui/WheelReport.h"

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"
#include "odds/ExpectedReturn.h"
#include "ui/LocalNumbers.h"
#include "ui/OddsPanel.h"
#include "ui/WheelTexts.h"

namespace zw {

using namespace wheel;

namespace {

std::string proofText(const TForm1& form, const Verification& check) {
    if (check.faultyRow)
        return FillIn(StatusText(form, kWheelFaultyRow), {std::to_string(check.faultyRow)});
    if (check.verified)
        return FillIn(StatusText(form, "garantiert: geprüft über alle %1 Kombinationen"),
                      {std::to_string(check.checked)});
    if (!check.complete)
        return StatusText(form, "nicht garantiert: die Prüfung wurde abgebrochen");
    return FillIn(
        StatusText(form, kWheelHoles),
        {std::to_string(check.holes), std::to_string(check.checked),
         check.firstHoles.empty() ? std::string("-") : NumbersText(check.firstHoles.front(), " ")});
}

std::size_t stake(std::size_t rows) {
    return rows * static_cast<std::size_t>(odds::kRowPriceGbp);
}

// What t matches in one row win: the class and its prize.
std::string payoutText(const TForm1& form, const WheelTask& task) {
    const int t = task.guarantee.t;
    std::string prize;
    if (t == 2)
        prize = StatusText(form, "ein Gratis-Lucky-Dip");
    else if (t == 6)
        prize = StatusText(form, "der Jackpot");
    else
        // Today's fixed prize of the class t matches win ("5" is the third class, "3" the fifth).
        prize =
            LocalWhole(form, static_cast<double>(lotto::kPrizePeriods.back()
                                                     .fixedPrizeGbp[static_cast<std::size_t>(7 - t)]
                                                     .value_or(0))) +
            " GBP";
    if (task.rest() == kAllNumbers && task.keys == 0)
        return FillIn(StatusText(form, kWheelPayoutEveryDraw), {std::to_string(t), prize});
    return FillIn(StatusText(form, kWheelPayout),
                  {std::to_string(t), prize, std::to_string(task.guarantee.p),
                   std::to_string(Count(task.rest()))});
}

}  // namespace

std::vector<std::string> WheelSummaryLines(const TForm1& form, const WheelTask& task,
                                           std::size_t rows, const Verification& check,
                                           const WheelFacts& facts, const WheelBuildNotes& notes) {
    const Guarantee g = task.guarantee;
    std::vector<std::string> lines;
    std::string what = FillIn(StatusText(form, kWheelSummary),
                              {std::to_string(rows), std::to_string(g.t), std::to_string(g.p),
                               std::to_string(Count(task.rest())), std::to_string(stake(rows))});
    if (task.keys)
        what += "; " + FillIn(StatusText(form, "feste Zahlen: %1"), {NumbersText(task.keys, ", ")});
    lines.push_back(what);
    lines.push_back(WheelBoundsLine(form, facts));
    lines.push_back(proofText(form, check));
    if (check.verified)
        lines.push_back(payoutText(form, task));
    else if (check.complete && !check.faultyRow && rows > 0) {
        std::string random = "-";
        if (notes.randomCoverage)
            random = LocalFixed(form, *notes.randomCoverage * 100, 2);
        lines.push_back(FillIn(StatusText(form, kWheelCoverage),
                               {LocalFixed(form, notes.coverage * 100, 2), std::to_string(g.p),
                                std::to_string(rows), random}));
    }
    const double chance = facts.conditionProbability;
    lines.push_back(
        FillIn(StatusText(form, kWheelCondition),
               {std::to_string(g.p), LocalFixed(form, chance * 100, chance < 0.01 ? 6 : 4),
                OneIn(form, chance)}));
    if (rows > 0) {
        const std::vector<double> plain(rows, 1.0);
        const odds::ReturnFigures value = odds::ExpectedReturn(plain, std::nullopt);
        lines.push_back(FillIn(StatusText(form, kWheelExpectedLoss),
                               {LocalFixed(form, value.costGbp - value.expectedReturnGbp, 2),
                                LocalFixed(form, value.costGbp, 2)}));
    }
    if (const std::string same = WheelSameAsPSixLine(form, task); !same.empty())
        lines.push_back(same);
    if (notes.cutShort)
        lines.push_back(StatusText(form, kWheelCutShort));
    return lines;
}

std::string WheelBoundsLine(const TForm1& form, const WheelFacts& facts) {
    const std::string kind = facts.lowerBoundKind == "schoenheim" ? "Schönheim"
                             : facts.lowerBoundKind == "turan"    ? "Turán"
                             : facts.lowerBoundKind == "fueredi-szekely-zubor"
                                 ? "Füredi–Székely–Zubor"
                                 : StatusText(form, "Abzählung");
    const std::string best =
        facts.bestKnown
            ? FillIn(StatusText(form, kWheelRowsAndStake),
                     {std::to_string(*facts.bestKnown),
                      std::to_string(stake(static_cast<std::size_t>(*facts.bestKnown)))})
            : StatusText(form, "unbekannt");
    return FillIn(StatusText(form, kWheelBounds),
                  {std::to_string(facts.lowerBound), kind,
                   std::to_string(stake(static_cast<std::size_t>(facts.lowerBound))), best});
}

std::string WheelSameAsPSixLine(const TForm1& form, const WheelTask& task) {
    if (!FactsOf(task).sameAsPSix)
        return {};
    return FillIn(StatusText(form, kWheelSameAsPSix),
                  {std::to_string(task.guarantee.t), std::to_string(task.guarantee.p)});
}

std::vector<std::string> WheelHistoryLines(const TForm1& form, const std::string& since,
                                           const WheelReplay& replay) {
    std::vector<std::string> lines{
        FillIn(StatusText(form, kWheelHistory),
               {since, std::to_string(replay.draws), std::to_string(replay.costGbp),
                std::to_string(replay.prizeGbp), std::to_string(replay.luckyDips)})};
    if (replay.unpricedDraws > 0 && replay.pricedFrom)
        lines.push_back(
            FillIn(StatusText(form, kWheelHistoryPriced),
                   {FormatDate(*replay.pricedFrom), std::to_string(replay.pricedDraws),
                    std::to_string(replay.pricedCostGbp), std::to_string(replay.unpricedDraws)}));
    else if (replay.unpricedDraws > 0)
        lines.push_back(StatusText(form, kWheelHistoryUnpriced));
    if (replay.unplayableRows > 0)
        lines.push_back(FillIn(StatusText(form, kWheelHistoryUnplayable),
                               {std::to_string(replay.unplayableRows),
                                std::to_string(lotto::kGameEras.front().balls)}));
    for (int c = 0; c < kPrizeClasses; ++c) {
        const auto k = static_cast<std::size_t>(c);
        lines.push_back(
            FillIn(StatusText(form, "%1: %2-mal, %3 GBP"),
                   {PrizeClassName(form, static_cast<odds::PrizeClass>(c)),
                    std::to_string(replay.wins[k]), std::to_string(replay.prizeByClassGbp[k])}));
    }
    return lines;
}

}  // namespace zw
