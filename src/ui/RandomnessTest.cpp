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

WindowRandomness TestRandomnessOfWindow(TForm1& form, const lotto::GameEra* era) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const DrawSelection selection = StandardSelection(form, StartDate(form), EndDate(form), true);
    // The period's draws sorted by game, oldest first, with the dates of each game's first and
    // last draw taken.
    struct GameDraws {
        std::vector<odds::DrawnNumbers> numbers;
        double first = 0, last = 0;
    };
    std::array<GameDraws, lotto::kGameEras.size()> games;
    for (const TZiehung& draw : snapshot->draws) {
        if (!selection.takes(draw) || !HatGueltigeZahlen(draw))
            continue;
        GameDraws& game =
            games[static_cast<std::size_t>(lotto::EraIndex(lotto::EraOf(draw.Datum)))];
        if (game.numbers.empty())
            game.first = draw.Datum;
        game.last = draw.Datum;
        odds::DrawnNumbers numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = draw.Zahlen[i];
        game.numbers.push_back(numbers);
    }
    WindowRandomness result;
    result.era = era;
    if (!result.era) {
        result.era = &lotto::CurrentEra();
        for (std::size_t i = 0; i < games.size(); ++i)
            if (!games[i].numbers.empty())
                result.era = &lotto::kGameEras[i];
    }
    const auto tested = static_cast<std::size_t>(lotto::EraIndex(*result.era));
    for (std::size_t i = 0; i < games.size(); ++i)
        if (i != tested && !games[i].numbers.empty())
            result.leftOut.push_back(
                {&lotto::kGameEras[i], static_cast<int>(games[i].numbers.size())});
    result.firstCounted = games[tested].first;
    result.lastCounted = games[tested].last;
    result.report = odds::TestRandomness(games[tested].numbers, result.era->balls);
    return result;
}

}  // namespace zw
