#include "stats/Distribution.h"

#include <array>
#include <string>

#include "stats/Primes.h"
#include "stats/StatisticFrame.h"

namespace zw {

void SpeedButton2Click(TForm1& form) {
    BusyCursor busy(form.platform);
    const auto snapshot = CurrentDraws(form.DatabasePath());
    form.aktDatum = StartDate(form);
    form.dfb = EndDate(form);
    form.Chart1.BeginSeries2("SpeedButton2Click");

    // The only reader whose window includes its start date.
    const DrawSelection selection = StandardSelection(form, form.aktDatum, form.dfb, true);
    std::array<int, 60> counts{};
    long long crossSums = 0;
    long long draws = 0;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        for (std::size_t i = 0; i < 7; ++i)
            ++counts[draw.Zahlen[i]];
        crossSums += draw.crossSum();
        ++draws;
    }

    for (int n = 1; n <= 59; ++n)
        form.Chart1.Series2.AddXY(n, counts[static_cast<std::size_t>(n)], ZahlenFarbe(n));
    FixedAxisOnSeries2(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] {
        return form.Message(0) + "     " + form.Message(1) + ": " + std::to_string(draws) + "    " +
               form.Message(2) + ": " + std::to_string(RoundedAverage(crossSums, draws));
    });
}

}  // namespace zw
