#pragma once
// Made-up draw histories for tests and benchmarks: two draws a week from a first draw day, each
// with six different main numbers and a bonus from 1..59, from a seeded generator so every run
// sees the same history.
#include <algorithm>
#include <random>
#include <vector>

#include "draws/Dates.h"
#include "draws/Ziehung.h"
#include "lotto/Eras.h"

namespace zw::test {

inline std::vector<TZiehung> SyntheticDraws(int count, double firstDate, unsigned seed) {
    std::mt19937 random(seed);
    // Wednesday to Saturday is three days, Saturday to Wednesday four.
    const int firstGap = Wochentag(firstDate) == 4 ? 3 : 4;
    std::vector<TZiehung> draws;
    double date = firstDate;
    for (int i = 0; i < count; ++i) {
        TZiehung z;
        z.Datum = date;
        // Numbers of the game of the day: 1..49 before October 2015.
        const auto balls = static_cast<unsigned>(lotto::EraOf(date).balls);
        for (std::size_t b = 0; b < 7;) {
            const auto n = static_cast<std::uint8_t>(1 + random() % balls);
            if (std::find(z.Zahlen.begin(), z.Zahlen.begin() + b, n) == z.Zahlen.begin() + b)
                z.Zahlen[b++] = n;
        }
        draws.push_back(z);
        date += i % 2 == 0 ? firstGap : 7 - firstGap;
    }
    return draws;
}

}  // namespace zw::test
