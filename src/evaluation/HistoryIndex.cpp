#include "evaluation/HistoryIndex.h"

#include <cmath>
#include <mutex>

#include "core/Dates.h"

namespace zw {

namespace {

std::uint8_t weekdayClass(double date) {
    // Far outside any calendar the weekday is meaningless; such a date lies in no window, and
    // "other day" is the class that only the weekday-blind rule (both boxes on) admits.
    if (!std::isfinite(date) || std::fabs(date) > 1e9)
        return HistoryIndex::kOtherDay;
    const int weekday = Wochentag(date);
    if (weekday == 7 || weekday == 1)
        return HistoryIndex::kSaturday;
    if (weekday == 4)
        return HistoryIndex::kWednesday;
    return HistoryIndex::kOtherDay;
}

bool sixDifferent(const TZiehung& draw) {
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (draw.Zahlen[i] == draw.Zahlen[j])
                return false;
    return true;
}

std::shared_ptr<const HistoryIndex> build(std::shared_ptr<const DrawSnapshot> snapshot) {
    auto index = std::make_shared<HistoryIndex>();
    const auto& draws = snapshot->draws;
    index->dates.reserve(draws.size());
    index->flags.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const double date = draws[i].Datum;
        index->dates.push_back(date);
        index->flags.push_back(static_cast<std::uint8_t>(
            weekdayClass(date) | (sixDifferent(draws[i]) ? 0 : HistoryIndex::kDamaged)));
        if (std::isnan(date) || (i > 0 && !(draws[i - 1].Datum <= date)))
            index->sorted = false;
    }
    index->snapshot = std::move(snapshot);
    return index;
}

}  // namespace

std::uint8_t HistoryIndex::AllowedWeekdays(bool saturday, bool wednesday) {
    std::uint8_t allowed = 0;
    if (saturday)
        allowed |= kSaturday;
    if (wednesday)
        allowed |= kWednesday;
    if (saturday && wednesday)
        allowed |= kOtherDay;
    return allowed;
}

std::shared_ptr<const HistoryIndex> CurrentHistoryIndex(const std::string& path) {
    static std::mutex mutex;
    static std::shared_ptr<const HistoryIndex> cached;
    auto snapshot = CurrentDraws(path);
    std::lock_guard lock(mutex);
    if (!cached || cached->snapshot != snapshot)
        cached = build(std::move(snapshot));
    return cached;
}

}  // namespace zw
