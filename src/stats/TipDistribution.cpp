#include "stats/TipDistribution.h"

#include <array>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "stats/Primes.h"
#include "stats/StatisticFrame.h"

namespace zw {

namespace {

// The fields in sheet order; false at the first one that is empty or not a number from 1..59.
bool countSheet(TForm1& form, std::array<int, 60>& counts) {
    for (const TippRow& row : kTippSchein) {
        for (int field : row.fields) {
            const auto number = StrToIntPlain(form.Edit(field).text);
            if (!number || *number < 1 || *number > 59)
                return false;
            ++counts[static_cast<std::size_t>(*number)];
        }
    }
    return true;
}

}  // namespace

void Button6Click(TForm1& form) {
    BusyCursor busy(form.platform);
    form.Chart1.BeginSeries2("Button6Click");
    std::array<int, 60> counts{};
    countSheet(form, counts);
    for (int n = 1; n <= 59; ++n)
        form.Chart1.Series2.AddXY(n, counts[static_cast<std::size_t>(n)], ZahlenFarbe(n));
    FixedAxisOnSeries2(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] { return form.Message(29); });
    form.ActivePage = "TabSheet5";
}

}  // namespace zw
