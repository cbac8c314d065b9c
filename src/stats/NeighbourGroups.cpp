#include "stats/NeighbourGroups.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "form/DrawView.h"
#include "form/Zettelcheck.h"
#include "stats/StatisticFrame.h"

namespace zw {

namespace {

struct GroupKind {
    int size;
    int lastStart;  // groups start at 1..lastStart (the quadruple at 57 would need a 60)
    int points;     // readers of the quadruples rely on 59 points
    int wordLine;   // "Paare", "Dreier", "Vierer"
    bool automaticAxis;
    bool keepsDfb;  // the pairs read the end date without storing it
};

constexpr GroupKind kPaare{2, 58, 58, 9, false, true};
constexpr GroupKind kDreier{3, 57, 57, 11, false, false};
constexpr GroupKind kVierer{4, 57, 59, 15, true, false};

// A group counts when the check of the row "start, start+1, ..., 0, ..." finds exactly `size`
// places among the main numbers, which for six different numbers from 1..59 means that the whole
// run was drawn. The bit mask of the draw answers that for every start at once; a damaged record
// with a repeated number counts the runs it holds completely.
void countGroups(const GroupKind& kind, std::uint64_t mask, std::array<int, 60>& counts,
                 long long& total) {
    std::uint64_t runs = mask;
    for (int k = 1; k < kind.size; ++k)
        runs &= mask >> k;
    while (runs != 0) {
        const int start = std::countr_zero(runs);
        runs &= runs - 1;
        ++counts[static_cast<std::size_t>(start)];
        ++total;
    }
}

void neighbourGroups(TForm1& form, const GroupKind& kind) {
    BusyCursor busy(form.platform);
    const auto snapshot = CurrentDraws(form.DatabasePath());
    form.aktDatum = StartDate(form);
    const double end = EndDate(form);
    if (!kind.keepsDfb)
        form.dfb = end;
    form.Chart1.BeginSeries2();

    const DrawSelection selection = StandardSelection(form, form.aktDatum, end, false);
    std::array<int, 60> counts{};
    long long total = 0;
    long long draws = 0;
    const TZiehung* last = nullptr;
    for (std::size_t i = 0; i < snapshot->draws.size(); ++i) {
        const TZiehung& draw = snapshot->draws[i];
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        ++draws;
        last = &draw;
        countGroups(kind, snapshot->mainMasks[i], counts, total);
    }

    // Zahl holds the last draw of the window and the check state the last group tested on it.
    if (last) {
        TakeDrawNumbers(form, *last);
        std::array<int, 6> places{};
        for (int k = 0; k < kind.size; ++k)
            places[static_cast<std::size_t>(k)] = kind.lastStart + k;
        Zettelcheck(form, places);
    }

    for (int x = 1; x <= kind.points; ++x)
        form.Chart1.Series2.AddXY(x, x < 60 ? counts[static_cast<std::size_t>(x)] : 0);
    if (kind.automaticAxis)
        AutomaticAxis(form.Chart1);
    else
        FixedAxisOnSeries2(form.Chart1);
    form.Chart1.SetBottomAxisTitle([=, &form] {
        return form.Message(1) + ": " + std::to_string(draws) + "     " +
               form.Message(kind.wordLine) + " " + form.Message(10) + " : " + std::to_string(total);
    });
    form.ActivePage = "TabSheet5";
}

}  // namespace

void Button2Click(TForm1& form) {
    neighbourGroups(form, kPaare);
    form.Chart1.Statistic = "Button2Click";
}
void Button3Click(TForm1& form) {
    neighbourGroups(form, kDreier);
    form.Chart1.Statistic = "Button3Click";
}
void Button4Click(TForm1& form) {
    neighbourGroups(form, kVierer);
    form.Chart1.Statistic = "Button4Click";
}

}  // namespace zw
