#include "ui/RandomnessTest.h"

#include <vector>

#include "draws/DrawSnapshot.h"
#include "stats/StatisticFrame.h"

namespace zw {

odds::RandomnessReport TestRandomnessOfWindow(TForm1& form) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const DrawSelection selection = StandardSelection(form, StartDate(form), EndDate(form), true);
    std::vector<odds::DrawnNumbers> draws;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        odds::DrawnNumbers numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = draw.Zahlen[i];
        draws.push_back(numbers);
    }
    return odds::TestRandomness(draws);
}

}  // namespace zw
