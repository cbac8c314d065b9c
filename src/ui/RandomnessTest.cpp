#include "ui/RandomnessTest.h"

#include <array>

#include "draws/DrawSnapshot.h"
#include "stats/StatisticFrame.h"

namespace zw {

int WindowRandomness::leftOutDraws() const {
    int draws = 0;
    for (const LeftOutDraws& part : leftOut)
        draws += part.draws;
    return draws;
}

const lotto::GameEra* GameEraNamed(std::string_view name) {
    for (const lotto::GameEra& era : lotto::kGameEras)
        if (era.name == name)
            return &era;
    return nullptr;
}

WindowRandomness TestRandomnessOfWindow(TForm1& form, const lotto::GameEra* era) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const DrawSelection selection = StandardSelection(form, StartDate(form), EndDate(form), true);
    std::array<int, lotto::kGameEras.size()> perEra{};
    std::vector<const TZiehung*> taken;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        taken.push_back(&draw);
        ++perEra[static_cast<std::size_t>(lotto::EraIndex(lotto::EraOf(draw.Datum)))];
    }
    WindowRandomness result;
    result.era = era;
    if (!result.era) {
        result.era = &lotto::CurrentEra();
        for (std::size_t i = 0; i < perEra.size(); ++i)
            if (perEra[i] > 0)
                result.era = &lotto::kGameEras[i];
    }
    const int tested = lotto::EraIndex(*result.era);
    for (std::size_t i = 0; i < perEra.size(); ++i)
        if (static_cast<int>(i) != tested && perEra[i] > 0)
            result.leftOut.push_back({&lotto::kGameEras[i], perEra[i]});

    std::vector<odds::DrawnNumbers> draws;
    for (const TZiehung* draw : taken) {
        if (&lotto::EraOf(draw->Datum) != result.era)
            continue;
        if (draws.empty())
            result.firstCounted = draw->Datum;
        result.lastCounted = draw->Datum;
        odds::DrawnNumbers numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = draw->Zahlen[i];
        draws.push_back(numbers);
    }
    result.report = odds::TestRandomness(draws, result.era->balls);
    return result;
}

}  // namespace zw
