#include "draws/DrawNights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "draws/Dates.h"

namespace zw {

const double kFirstTwoRoundNight = DateFromCivil(2026, 6, 10);

namespace {

constexpr int kWednesday = 4;
constexpr int kSaturday = 7;

std::array<std::uint8_t, 6> sortedMains(const TZiehung& draw) {
    std::array<std::uint8_t, 6> mains{};
    std::copy_n(draw.Zahlen.begin(), 6, mains.begin());
    std::sort(mains.begin(), mains.end());
    return mains;
}

}  // namespace

bool IsDrawDay(double date) {
    const int day = Wochentag(date);
    return day == kWednesday || day == kSaturday;
}

double NextDrawDayAfter(double date) {
    double next = std::floor(date) + 1;
    while (!IsDrawDay(next))
        next += 1;
    return next;
}

bool SameDraw(const TZiehung& a, const TZiehung& b) {
    return a.bonus() == b.bonus() && sortedMains(a) == sortedMains(b);
}

NightRefusal JoinNight(const std::vector<TZiehung>& night, const TZiehung& draw) {
    if (std::any_of(night.begin(), night.end(),
                    [&draw](const TZiehung& round) { return SameDraw(round, draw); }))
        return NightRefusal::SameDraw;
    if (night.size() >= kMostRoundsANight)
        return NightRefusal::Full;
    return NightRefusal::None;
}

std::vector<NightFault> NightFaults(const std::vector<TZiehung>& draws) {
    std::vector<NightFault> faults;
    // By date, not by neighbours: a night split by a record out of date order is still one night.
    std::map<double, std::vector<TZiehung>> nights;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (!std::isfinite(draws[i].Datum))
            continue;  // no night at all; the damage check names it
        std::vector<TZiehung>& night = nights[draws[i].Datum];
        const NightRefusal why = JoinNight(night, draws[i]);
        if (why != NightRefusal::None)
            faults.push_back({i, why});
        night.push_back(draws[i]);
    }
    return faults;
}

}  // namespace zw
