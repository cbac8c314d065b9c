#include "draws/DrawDamage.h"

#include <algorithm>
#include <cmath>

#include "draws/Dates.h"
#include "draws/DrawNights.h"
#include "draws/ZiehungsDatei.h"
#include "lotto/Eras.h"

namespace zw {

namespace {

constexpr std::size_t kListed = 10;

bool isDrawNumber(std::uint8_t n) {
    return n >= 1 && n <= 59;
}

}  // namespace

std::optional<ErrorValue> RecordDamage(const TZiehung& draw) {
    if (!std::isfinite(draw.Datum))
        return ErrorValue(ErrorKind::DateNotFinite);
    if (draw.Datum < kEarliestPickerDate || draw.Datum >= kLastRepresentableDate + 1)
        return ErrorValue(ErrorKind::DateOutOfRange,
                          {FormatDate(kEarliestPickerDate), FormatDate(kLastRepresentableDate)});
    for (std::size_t i = 0; i < 7; ++i) {
        if (isDrawNumber(draw.Zahlen[i]))
            continue;
        const std::string value = std::to_string(draw.Zahlen[i]);
        if (i < 6)
            return ErrorValue(ErrorKind::NumberOutOfRange, {std::to_string(i + 1), value});
        return ErrorValue(ErrorKind::BonusOutOfRange, {value});
    }
    // 50..59 came with the 59-ball game; an older draw that holds one is damage.
    const int balls = lotto::EraOf(draw.Datum).balls;
    for (std::size_t i = 0; i < 7; ++i) {
        if (draw.Zahlen[i] <= balls)
            continue;
        const std::string value = std::to_string(draw.Zahlen[i]);
        if (i < 6)
            return ErrorValue(ErrorKind::NumberOutsideGame,
                              {std::to_string(i + 1), value, std::to_string(balls)});
        return ErrorValue(ErrorKind::BonusOutsideGame, {value, std::to_string(balls)});
    }
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 6; ++j)
            if (draw.Zahlen[i] == draw.Zahlen[j])
                return ErrorValue(ErrorKind::NumberDrawnTwice, {std::to_string(draw.Zahlen[i])});
    return std::nullopt;
}

std::vector<DamagedRecord> DamagedRecords(const std::vector<TZiehung>& draws,
                                          std::size_t partialBytes) {
    std::vector<DamagedRecord> damaged;
    // The date of the last sound record in date order: a record dated before it is out of place.
    std::optional<double> latest;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        if (auto reason = RecordDamage(draws[i])) {
            damaged.push_back({index, std::move(*reason)});
        } else if (latest && draws[i].Datum < *latest) {
            damaged.push_back(
                {index, ErrorValue(ErrorKind::DateOutOfOrder,
                                   {FormatDate(draws[i].Datum), FormatDate(*latest)})});
        } else {
            latest = draws[i].Datum;
        }
    }
    // A night with a third round or one draw twice: no writer of ours stores either.
    for (const NightFault& fault : NightFaults(draws)) {
        const auto index = static_cast<std::int64_t>(fault.index);
        const std::string day = FormatDate(draws[fault.index].Datum);
        damaged.push_back(
            {index, ErrorValue(fault.why == NightRefusal::Full ? ErrorKind::ThirdRound
                                                               : ErrorKind::SameDrawTwice,
                               {day})});
    }
    std::stable_sort(
        damaged.begin(), damaged.end(),
        [](const DamagedRecord& a, const DamagedRecord& b) { return a.index < b.index; });
    if (partialBytes != 0)
        damaged.push_back(
            {static_cast<std::int64_t>(draws.size()), PartialRecordReason(partialBytes)});
    return damaged;
}

ErrorValue DamageList(const std::vector<DamagedRecord>& damaged) {
    ErrorValue list(ErrorKind::List);
    for (std::size_t i = 0; i < damaged.size() && i < kListed; ++i)
        list.causes.push_back(ErrorValue(ErrorKind::DamageAt, {std::to_string(damaged[i].index)},
                                         {damaged[i].reason}));
    if (damaged.size() > kListed)
        list.causes.push_back(
            ErrorValue(ErrorKind::DamageMore, {std::to_string(damaged.size() - kListed)}));
    return list;
}

}  // namespace zw
