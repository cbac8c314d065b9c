/*
 * Lookups over the history tables of Eras.h; each date lookup walks its table oldest first and
 * keeps the last entry whose start is not after the date, so the tables must stay in ascending
 * date order.
 */
#include "lotto/Eras.h"

#include <algorithm>

namespace zw::lotto {

const GameEra& EraOf(double date) {
    // Starting at the first era makes dates before the first draw fall to it.
    const GameEra* found = &kGameEras.front();
    for (const GameEra& era : kGameEras) {
        if (date >= era.firstDraw)
            found = &era;
    }
    return *found;
}

const GameEra& CurrentEra() {
    return kGameEras.back();
}

int EraIndex(const GameEra& era) {
    return static_cast<int>(&era - kGameEras.data());
}

const GameEra* EraNamed(std::string_view name) {
    for (const GameEra& era : kGameEras)
        if (era.name == name)
            return &era;
    return nullptr;
}

bool FitsEra(double date, std::span<const int> numbers) {
    const int balls = EraOf(date).balls;
    return std::all_of(numbers.begin(), numbers.end(),
                       [balls](int n) { return n >= 1 && n <= balls; });
}

int RowPricePence(double date) {
    // The same walk as EraOf; a date before the first price still gets the first price.
    int pence = kRowPrices.front().pence;
    for (const RowPrice& price : kRowPrices) {
        if (date >= price.from)
            pence = price.pence;
    }
    return pence;
}

int CurrentRowPricePence() {
    return kRowPrices.back().pence;
}

const PrizePeriod* PrizesAt(double date) {
    // Unlike the eras and prices this starts at null, so a date before the oldest period gets no
    // prizes.
    const PrizePeriod* found = nullptr;
    for (const PrizePeriod& period : kPrizePeriods) {
        if (date >= period.from)
            found = &period;
    }
    return found;
}

std::int64_t FixedPrizeGbp(const PrizePeriod& prizes, PrizeClass prizeClass) {
    return prizes.fixedPrizeGbp[static_cast<std::size_t>(Index(prizeClass))].value_or(0);
}

int FirstPricedDay() {
    return kPrizePeriods.front().from;
}

int RoundsPerNight(double date) {
    return date >= kFirstTwoRoundNight ? 2 : 1;
}

}  // namespace zw::lotto
