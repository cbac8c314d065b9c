#include "stats/Superzahl.h"

#include <algorithm>
#include <array>

#include "draws/Dates.h"
#include "stats/StatisticFrame.h"

namespace zw {

void Button8Click(TForm1& form) {
    BusyCursor busy(form.platform);
    // The digit was drawn only from August 1995 on. The date comes from text in the user's date
    // form; should it ever not parse, the start stays as the last reader left it.
    if (const auto firstDigitDraw = ParseDate("1.8.1995"))
        form.aktDatum = std::max(*firstDigitDraw, StartDate(form));
    const double end = EndDate(form);
    form.Chart1.BeginSeries2("Button8Click");
    const auto snapshot = CurrentDraws(form.DatabasePath());

    // Slots start at 0, grow by one per taken draw and fall back to 1 when their digit comes.
    const DrawSelection selection = StandardSelection(form, form.aktDatum, end, false);
    std::array<long long, 10> lastSeen{};
    long long draws = 0;
    for (const TZiehung& draw : snapshot->draws) {
        const std::uint8_t digit = draw.Zahlen[7];
        if (!selection.takes(draw) || digit > 9)
            continue;  // a digit above 9 is a damaged record
        ++draws;
        lastSeen[digit] = draws;
    }

    for (std::size_t digit = 0; digit <= 9; ++digit) {
        const long long slot = lastSeen[digit] == 0 ? draws : draws - lastSeen[digit] + 1;
        form.Chart1.Series2.AddXY(static_cast<double>(digit), static_cast<double>(slot));
    }
    FixedAxisOnSeries2(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] { return form.Message(38); });
    form.ActivePage = "TabSheet5";
}

}  // namespace zw
