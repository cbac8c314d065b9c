#include "stats/CrossSums.h"

#include <algorithm>
#include <array>
#include <string>

#include "stats/StatisticFrame.h"

namespace zw {

void SpeedButton9Click(TForm1& form) {
    BusyCursor busy(form.platform);
    const auto snapshot = CurrentDraws(form.DatabasePath());
    form.aktDatum = StartDate(form);
    form.dfb = EndDate(form);
    form.Chart1.BeginSeries2("SpeedButton9Click");

    // Six numbers up to 59 sum to at most 354: the table covers every sum of a valid draw.
    const DrawSelection selection = StandardSelection(form, form.aktDatum, form.dfb, false);
    std::array<int, 6 * 59 + 1> counts{};
    int smallest = 500;
    int largest = 0;
    long long total = 0;
    long long draws = 0;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        const int sum = draw.crossSum();
        ++counts[static_cast<std::size_t>(sum)];
        smallest = std::min(smallest, sum);
        largest = std::max(largest, sum);
        total += sum;
        ++draws;
    }

    for (int sum = smallest; sum <= largest; ++sum)
        form.Chart1.Series2.AddXY(sum, counts[static_cast<std::size_t>(sum)]);
    AutomaticAxis(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] {
        return form.Message(13) + "     " + form.Message(1) + ": " + std::to_string(draws) +
               "    " + form.Message(14) + ": " + std::to_string(RoundedAverage(total, draws));
    });
}

}  // namespace zw
