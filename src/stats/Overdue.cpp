#include "stats/Overdue.h"

#include <array>

#include "stats/Primes.h"
#include "stats/StatisticFrame.h"

namespace zw {

void Button5Click(TForm1& form) {
    BusyCursor busy(form.platform);
    const auto snapshot = CurrentDraws(form.DatabasePath());
    form.aktDatum = StartDate(form);
    form.dfb = EndDate(form);
    form.Chart1.BeginSeries2("Button5Click");

    // Every slot starts at 1, grows by one per taken draw and falls back to 1 when its number
    // comes; so a slot is the number of draws since the one its number last came in (draw 0 for
    // never), plus 1.
    const DrawSelection selection = StandardSelection(form, form.aktDatum, form.dfb, false);
    std::array<long long, 60> lastSeen{};
    long long draws = 0;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        ++draws;
        for (std::size_t i = 0; i < 7; ++i)
            lastSeen[draw.Zahlen[i]] = draws;
    }

    for (int n = 1; n <= 59; ++n) {
        const long long slot = draws - lastSeen[static_cast<std::size_t>(n)] + 1;
        form.Chart1.Series2.AddXY(n, static_cast<double>(slot), ZahlenFarbe(n));
    }
    FixedAxisOnSeries2(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] { return form.Message(28); });
    form.ActivePage = "TabSheet5";
}

}  // namespace zw
