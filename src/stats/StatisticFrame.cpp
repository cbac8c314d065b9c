#include "stats/StatisticFrame.h"

#include <algorithm>
#include <memory>

#include "draws/DateWindow.h"
#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "form/CalculationOptions.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"

namespace zw {

bool DrawSelection::takes(const TZiehung& draw) const {
    return ImDatumsfenster(draw.Datum, lower, upper, lowerInclusive, true) &&
           WochentagZugelassen(draw.Datum, saturday, wednesday);
}

namespace {

// A caption without its colon, as a sentence quotes it.
std::string CaptionOf(TForm1& form, std::string_view control) {
    std::string caption = form[control].caption;
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption;
}

// Why a statistic finds no draw to count: the period ends before it begins, both weekdays are
// left out, or the database holds none in the period.
std::string NoDrawsReason(TForm1& form, const DrawSelection& selection) {
    const bool noPeriod = selection.lowerInclusive ? selection.lower > selection.upper
                                                   : selection.lower >= selection.upper;
    if (noPeriod)
        return FillIn(StatusText(form, "Keine Ziehungen: „%1“ %2 liegt nicht vor „%3“ %4."),
                      {CaptionOf(form, "Label10"), FormatDate(selection.lower),
                       CaptionOf(form, "Label11"), FormatDate(selection.upper)});
    if (!selection.saturday && !selection.wednesday)
        return FillIn(StatusText(form, "Keine Ziehungen: weder „%1“ noch „%2“ ist angekreuzt."),
                      {CaptionOf(form, "CheckBox16"), CaptionOf(form, "CheckBox17")});
    return FillIn(StatusText(form, "Keine Ziehungen vom %1 bis %2 in der Datenbank."),
                  {FormatDate(selection.lower), FormatDate(selection.upper)});
}

}  // namespace

DrawSelection StandardSelection(TForm1& form, double lower, double upper, bool lowerInclusive) {
    // A period that reaches into the 49-ball years mixes two games: the chart says so under it.
    const lotto::GameEra& now = lotto::CurrentEra();
    const lotto::GameEra& before = lotto::kGameEras[lotto::EraIndex(now) - 1];
    const bool takesOlderGame =
        lowerInclusive ? lower <= *before.lastDraw : lower < *before.lastDraw;
    if (takesOlderGame && upper >= now.firstDraw)
        form.Chart1.SetNote([&form, &before, &now] {
            return FillIn(StatusText(form, kStatisticsMixGames),
                          {FormatDate(*before.lastDraw), std::to_string(before.balls),
                           std::to_string(before.balls + 1), std::to_string(now.balls)});
        });
    const CalculationOptions options(form);
    const DrawSelection selection{lower, upper, lowerInclusive, options.SaturdayDraws(),
                                  options.WednesdayDraws()};
    // An empty chart says why it is empty; a file that cannot be read holds no draw for it.
    std::shared_ptr<const DrawSnapshot> snapshot;
    try {
        snapshot = CurrentDraws(form.DatabasePath());
    } catch (const IoError&) {
        snapshot = std::make_shared<const DrawSnapshot>();
    }
    if (std::none_of(snapshot->draws.begin(), snapshot->draws.end(),
                     [&selection](const TZiehung& draw) { return selection.takes(draw); }))
        form.Chart1.SetNote([&form, selection] { return NoDrawsReason(form, selection); });
    return selection;
}

double StartDate(TForm1& form) {
    return form["DateTimePicker2"].date;
}
double EndDate(TForm1& form) {
    return form["DateTimePicker1"].date;
}

bool HatGueltigeZahlen(const TZiehung& draw) {
    const bool mainsValid = std::all_of(draw.Zahlen.begin(), draw.Zahlen.begin() + 6,
                                        [](std::uint8_t n) { return n >= 1 && n <= 59; });
    return mainsValid && draw.bonus() <= 59;
}

void FixedAxisOnSeries2(TChart& chart) {
    const auto& points = chart.Series2.Points();
    double smallest = 0;
    double largest = 0;
    if (!points.empty()) {
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(),
                                [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
        smallest = low->y;
        largest = high->y;
    }
    chart.LeftAxis.Automatic = false;
    chart.LeftAxis.Minimum = smallest;
    chart.LeftAxis.Maximum = largest;
}

void AutomaticAxis(TChart& chart) {
    chart.LeftAxis.Automatic = true;
}

long long RoundedAverage(long long total, long long count) {
    if (count == 0)
        return 0;
    // Exact for every count the program can meet: a true half is representable, anything else
    // lies far from one.
    return RoundHalfEven(static_cast<double>(total) / static_cast<double>(count));
}

}  // namespace zw
