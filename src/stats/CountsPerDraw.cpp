#include "stats/CountsPerDraw.h"

#include <array>
#include <memory>
#include <string>

#include "draws/IoError.h"
#include "form/DrawView.h"
#include "stats/Primes.h"
#include "stats/StatisticFrame.h"

namespace zw {

namespace {

struct PerDrawKind {
    bool (*qualifies)(int number);
    int firstLine;   // "Anzahl der ... pro Tipp bei"
    int secondLine;  // "waren ..."
    const char* afterDraws;
};

bool isOdd(int number) {
    return number % 2 != 0;
}
bool isEven(int number) {
    return number % 2 == 0;
}

const PerDrawKind kPrimes{IstPrimzahl, 44, 45, ". "};
const PerDrawKind kOdd{isOdd, 46, 47, ".  "};
const PerDrawKind kEven{isEven, 48, 49, ".  "};

void countsPerDraw(TForm1& form, const PerDrawKind& kind) {
    BusyCursor busy(form.platform);
    form.aktDatum = StartDate(form);
    const double end = EndDate(form);
    form.Chart1.BeginSeries2();

    // These diagrams do not report a file that cannot be read: they show no draws instead.
    std::shared_ptr<const DrawSnapshot> snapshot;
    try {
        snapshot = CurrentDraws(form.DatabasePath());
    } catch (const IoError&) {
        snapshot = std::make_shared<const DrawSnapshot>();
    }

    const DrawSelection selection = StandardSelection(form, form.aktDatum, end, false);
    std::array<long long, 7> counts{};
    long long draws = 0;
    const TZiehung* last = nullptr;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        ++draws;
        last = &draw;
        std::size_t k = 0;
        for (std::size_t i = 0; i < 6; ++i)
            if (kind.qualifies(draw.Zahlen[i]))
                ++k;
        ++counts[k];
    }
    if (last)
        TakeDrawNumbers(form, *last);

    long long qualifying = 0;
    for (std::size_t k = 0; k <= 6; ++k) {
        form.Chart1.Series2.AddXY(static_cast<double>(k), static_cast<double>(counts[k]));
        qualifying += static_cast<long long>(k) * counts[k];
    }
    FixedAxisOnSeries2(form.Chart1);
    const long long share = RoundedAverage(qualifying * 100, 6 * draws);
    form.Chart1.SetBottomAxisTitle([=, &form] {
        return form.Message(kind.firstLine) + " " + std::to_string(draws) + " " + form.Message(1) +
               kind.afterDraws + std::to_string(share) + "% " + form.Message(kind.secondLine) + ".";
    });
    form.ActivePage = "TabSheet5";
}

}  // namespace

void Button9Click(TForm1& form) {
    countsPerDraw(form, kPrimes);
}
void Button10Click(TForm1& form) {
    countsPerDraw(form, kOdd);
}
void Button11Click(TForm1& form) {
    countsPerDraw(form, kEven);
}

}  // namespace zw
