// The texts of the page "Systeme": the pool, the progress, the rows and the figures of a wheel.
#include <cmath>

#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "odds/ExpectedReturn.h"
#include "odds/RandomRows.h"
#include "ui/WheelPage.h"
#include "ui/WheelTexts.h"
#include "ui/Words.h"

namespace zw {

using namespace wheel;

namespace {

std::string progressText(const TForm1& form, const WheelProgress& progress) {
    const std::string elapsed = std::to_string(static_cast<int>(progress.elapsed));
    const std::string budget = std::to_string(static_cast<int>(progress.budget));
    // The budget is work, not time: a busy machine takes longer for it, and the proof follows.
    std::string text =
        progress.checking
            ? StatusText(form, "Die Reihen werden über alle Kombinationen geprüft ...")
        : progress.elapsed <= progress.budget
            ? FillIn(StatusText(form, "Suche läuft: %1 von %2 Sekunden"), {elapsed, budget})
            : FillIn(StatusText(form, kWheelBusySearch), {elapsed, budget});
    if (progress.budget > 0)
        text += "  " + (progress.bestRows > 0
                            ? FillIn(StatusText(form, "Bestes System bisher: %1 Reihen"),
                                     {std::to_string(progress.bestRows)})
                            : StatusText(form, "Noch kein vollständiges System"));
    return text;
}

// The value of one outcome for a row of each class: the fixed prize, or for the free Lucky Dip
// the value of a row; the jackpot is left out on both sides of the comparison.
double valueOfWinningRows(const odds::OutcomeCounts& counts, double luckyDip) {
    double value = 0;
    for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
        const double rows =
            static_cast<double>(
                counts.winningRows[static_cast<std::size_t>(odds::Index(info.prizeClass))]) /
            static_cast<double>(odds::kOutcomes);
        if (info.prizeGbp)
            value += rows * *info.prizeGbp;
        else if (info.kind == odds::PrizeKind::LuckyDip)
            value += rows * luckyDip;
    }
    return value;
}

void addFigures(const TForm1& form, const WheelResult& result, WheelPageView& view) {
    if (!result.counts) {
        view.expectedValue = FillIn(
            StatusText(form, "Die Verteilung der Gewinnklassen wird bis %1 Reihen berechnet."),
            {Words(form).Whole(static_cast<double>(kMostCountedRows))});
        return;
    }
    const odds::OutcomeCounts& counts = *result.counts;
    const odds::RandomRowChances random = odds::RandomRows(result.rows.size());
    const double outcomes = static_cast<double>(odds::kOutcomes);
    view.header = {StatusText(form, "beste Klasse je Ziehung"),
                   CountText(form, static_cast<long long>(result.rows.size()), "Ihre %1 Reihe",
                             "Ihre %1 Reihen"),
                   StatusText(form, "zufällige Reihen")};
    for (const odds::PrizeClassInfo& info : odds::PrizeTable()) {
        const auto k = static_cast<std::size_t>(odds::Index(info.prizeClass));
        view.lines.push_back({Words(form).PrizeClass(info.prizeClass),
                              Words(form).OneIn(static_cast<double>(counts.best[k]) / outcomes),
                              Words(form).OneIn(random.best[k])});
    }
    view.lines.push_back({StatusText(form, "kein Gewinn"),
                          Words(form).OneIn(static_cast<double>(counts.noPrize) / outcomes),
                          Words(form).OneIn(1 - random.anyPrize)});
    const std::vector<double> plain(result.rows.size(), 1.0);
    const odds::ReturnFigures randomValue = odds::ExpectedReturn(plain, std::nullopt);
    const double ours = valueOfWinningRows(counts, randomValue.luckyDipValueGbp);
    view.expectedValue = FillIn(
        StatusText(form, kWheelExpectedValue),
        {Words(form).Fixed(ours, 2), Words(form).Fixed(randomValue.costGbp, 2),
         std::to_string(result.rows.size()), Words(form).Fixed(randomValue.expectedReturnGbp, 2)});
}

}  // namespace

WheelPageView ComputeWheelView(const TForm1& form, const WheelPage& page) {
    WheelPageView view;
    view.poolText =
        FillIn(StatusText(form, "Zahlenpool: %1 Zahlen"), {std::to_string(Count(page.pool))});
    const auto& shown = page.Result();
    const auto task = page.FieldsTask();
    const bool sameTask = task && shown && shown->task.pool == task->pool &&
                          shown->task.keys == task->keys &&
                          shown->task.guarantee.t == task->guarantee.t &&
                          shown->task.guarantee.p == task->guarantee.p;
    // The result's own lines say the same for its task.
    if (task && !sameTask) {
        view.preview.push_back(Words(form).WheelBounds(FactsOf(*task)));
        if (const std::string same = Words(form).WheelSameAsPSix(*task); !same.empty())
            view.preview.push_back(same);
    }
    const WheelProgress progress = page.Progress();
    if (progress.running)
        view.progress = progressText(form, progress);
    const auto& result = page.Result();
    if (!result)
        return view;
    for (Mask row : result->rows)
        view.rows.push_back(NumbersText(row, " - "));
    view.summary = Words(form).WheelSummary(
        result->task, result->rows.size(), result->verification, result->facts,
        {result->coverage, result->randomCoverage, result->cutShort});
    view.guaranteed = result->verification.verified;
    addFigures(form, *result, view);
    view.curve = page.Curve().Points();
    if (!view.curve.empty() || page.Curve().Running()) {
        view.curveTitle = StatusText(form, "Garantierter Anteil nach Reihenzahl");
        if (page.Curve().Running())
            view.curveTitle += " " + StatusText(form, "(wird berechnet …)");
        view.curveRowsAxis = StatusText(form, "Reihen");
        view.curveShareAxis = StatusText(form, "garantierter Anteil in %");
    }
    return view;
}

}  // namespace zw
