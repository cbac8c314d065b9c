#include "stats/StatisticFrame.h"

#include <algorithm>

#include "draws/DateWindow.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/CalculationOptions.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"

namespace zw {

bool DrawSelection::takes(const TZiehung& draw) const {
    return ImDatumsfenster(draw.Datum, lower, upper, lowerInclusive, true) &&
           WochentagZugelassen(draw.Datum, saturday, wednesday);
}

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
    return {lower, upper, lowerInclusive, options.SaturdayDraws(), options.WednesdayDraws()};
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
