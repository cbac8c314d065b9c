// The lines that describe a wheel and its replay, shared by the page "Systeme" and the command
// line so both say the same in the chosen language.
#include "ui/WheelReport.h"

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"
#include "ui/LocalNumbers.h"
#include "ui/OddsPanel.h"
#include "ui/WheelPage.h"
#include "ui/WheelTexts.h"

namespace zw {

using namespace wheel;

namespace {

std::string proofText(const TForm1& form, const Verification& check) {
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

}  // namespace

std::vector<std::string> WheelSummaryLines(const TForm1& form, const WheelTask& task,
                                           std::size_t rows, const Verification& check,
                                           const WheelFacts& facts) {
    const Guarantee g = task.guarantee;
    std::vector<std::string> lines;
    std::string what =
        FillIn(StatusText(form, kWheelSummary),
               {std::to_string(rows), std::to_string(g.t), std::to_string(g.p),
                std::to_string(Count(task.rest())),
                std::to_string(rows * static_cast<std::size_t>(odds::kRowPriceGbp))});
    if (task.keys)
        what += "; " + FillIn(StatusText(form, "feste Zahlen: %1"), {NumbersText(task.keys, ", ")});
    lines.push_back(what);
    lines.push_back(FillIn(
        StatusText(form, "Untere Schranke: %1 Reihen; beste veröffentlichte Größe: %2"),
        {std::to_string(facts.lowerBound),
         facts.bestKnown ? std::to_string(*facts.bestKnown) : StatusText(form, "unbekannt")}));
    lines.push_back(proofText(form, check));
    const double chance = facts.conditionProbability;
    lines.push_back(
        FillIn(StatusText(form, kWheelCondition),
               {std::to_string(g.p), LocalFixed(form, chance * 100, chance < 0.01 ? 6 : 4),
                OneIn(form, chance)}));
    return lines;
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
        lines.push_back(FillIn(StatusText(form, "%1: %2-mal, %3 GBP"),
                               {WheelClassName(form, c), std::to_string(replay.wins[k]),
                                std::to_string(replay.prizeByClassGbp[k])}));
    }
    return lines;
}

}  // namespace zw
