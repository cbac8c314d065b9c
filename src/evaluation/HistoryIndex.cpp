#include "evaluation/HistoryIndex.h"

#include <bit>
#include <cmath>

#include "draws/Dates.h"
#include "draws/DrawContext.h"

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

void setBit(std::vector<std::uint64_t>& bits, std::size_t column, std::size_t words,
            std::size_t draw) {
    bits[column * words + draw / 64] |= std::uint64_t{1} << (draw % 64);
}

std::shared_ptr<const HistoryIndex> build(std::shared_ptr<const DrawSnapshot> snapshot) {
    auto index = std::make_shared<HistoryIndex>();
    const auto& draws = snapshot->draws;
    const std::size_t words = (draws.size() + 63) / 64;
    index->words = words;
    index->dates.reserve(draws.size());
    index->flags.reserve(draws.size());
    index->mainBits.assign(HistoryIndex::kNumbers * words, 0);
    index->bonusBits.assign(HistoryIndex::kNumbers * words, 0);
    index->classBits.assign(HistoryIndex::kClasses * words, 0);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const TZiehung& draw = draws[i];
        const std::uint8_t cls = weekdayClass(draw.Datum);
        const bool damaged = !sixDifferent(draw);
        index->dates.push_back(draw.Datum);
        index->flags.push_back(
            static_cast<std::uint8_t>(cls | (damaged ? HistoryIndex::kDamaged : 0)));
        if (std::isnan(draw.Datum) || (i > 0 && !(draws[i - 1].Datum <= draw.Datum)))
            index->sorted = false;
        if (damaged) {
            index->damaged.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        setBit(index->classBits, static_cast<std::size_t>(std::countr_zero(cls)), words, i);
        for (int k = 0; k < 6; ++k)
            if (draw.Zahlen[k] < HistoryIndex::kNumbers)
                setBit(index->mainBits, draw.Zahlen[k], words, i);
        if (draw.bonus() < HistoryIndex::kNumbers)
            setBit(index->bonusBits, draw.bonus(), words, i);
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
    return CurrentDrawContext().historyIndex.Get<HistoryIndex>(CurrentDraws(path), build);
}

}  // namespace zw
