#include "draws/DrawEdits.h"

#include <algorithm>
#include <cstring>

#include "draws/Dates.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawNights.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

const double kFirstWednesdayDraw = DateFromCivil(1986, 6, 4);

namespace {

constexpr int kWednesday = 4;

std::vector<std::size_t> recordsOfDate(const std::vector<TZiehung>& stored, double date) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (stored[i].Datum == date)
            found.push_back(i);
    return found;
}

// In front of the first record that is later than the date.
std::size_t insertionIndex(const std::vector<TZiehung>& stored, double date) {
    const auto at = std::find_if(stored.begin(), stored.end(),
                                 [date](const TZiehung& z) { return z.Datum > date; });
    return static_cast<std::size_t>(at - stored.begin());
}

}  // namespace

std::optional<EntryPlacement> PlaceEntry(const std::vector<TZiehung>& stored,
                                         const TZiehung& record,
                                         std::optional<std::size_t> startIndex, bool addRound,
                                         const ChooseRound& chooseRound) {
    const std::vector<std::size_t> sameDate = recordsOfDate(stored, record.Datum);
    if (sameDate.empty() || addRound) {
        std::vector<TZiehung> night;
        for (const std::size_t i : sameDate)
            night.push_back(stored[i]);
        switch (JoinNight(night, record)) {
            case NightRefusal::Full:
                throw ConversionError(
                    ErrorValue(ErrorKind::NightFull,
                               {FormatDate(record.Datum), std::to_string(sameDate.size())}));
            case NightRefusal::SameDraw:
                throw ConversionError(
                    ErrorValue(ErrorKind::DrawAlreadyStored, {FormatDate(record.Datum)}));
            case NightRefusal::None:
                break;
        }
        const std::size_t at = insertionIndex(stored, record.Datum);
        if (at == stored.size())
            return EntryPlacement{EntryPlacement::Kind::Append, at};
        return EntryPlacement{EntryPlacement::Kind::Insert, at};
    }
    if (startIndex && std::find(sameDate.begin(), sameDate.end(), *startIndex) != sameDate.end())
        return EntryPlacement{EntryPlacement::Kind::Replace, *startIndex};
    if (sameDate.size() == 1)
        return EntryPlacement{EntryPlacement::Kind::Replace, sameDate.front()};
    const std::optional<int> round = chooseRound(sameDate);
    if (!round)
        return std::nullopt;
    if (*round < 1 || static_cast<std::size_t>(*round) > sameDate.size())
        throw ConversionError(
            ErrorValue(ErrorKind::NoSuchRound, {std::to_string(*round), FormatDate(record.Datum)}));
    return EntryPlacement{EntryPlacement::Kind::Replace,
                          sameDate[static_cast<std::size_t>(*round - 1)]};
}

std::vector<TZiehung> RecordsAfterEntry(const std::vector<TZiehung>& stored, const TZiehung& record,
                                        const EntryPlacement& placement) {
    std::vector<TZiehung> out;
    out.reserve(stored.size() + 1);
    for (std::size_t i = 0; i <= stored.size(); ++i) {
        if (i == placement.index && placement.kind != EntryPlacement::Kind::Append)
            out.push_back(record);
        if (i == stored.size())
            break;
        if (i == placement.index && placement.kind == EntryPlacement::Kind::Replace)
            continue;
        const TZiehung& old = stored[i];
        if (placement.kind != EntryPlacement::Kind::Append && old.Datum < kFirstWednesdayDraw &&
            Wochentag(old.Datum) == kWednesday)
            continue;
        out.push_back(old);
    }
    if (placement.kind == EntryPlacement::Kind::Append)
        out.push_back(record);
    return out;
}

namespace {

// Byte for byte, as stored: a damaged record's NaN date never equals itself as a number.
bool SameRecords(const std::vector<TZiehung>& a, const std::vector<TZiehung>& b) {
    if (a.size() != b.size())
        return false;
    std::uint8_t left[TZiehung::kSize], right[TZiehung::kSize];
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i].toBytes(left);
        b[i].toBytes(right);
        if (std::memcmp(left, right, TZiehung::kSize) != 0)
            return false;
    }
    return true;
}

}  // namespace

void RewriteDatabase(const std::string& database, const std::vector<TZiehung>& readBefore,
                     const std::vector<TZiehung>& records) {
    ChangeDrawFile(database, [&](std::vector<TZiehung>& draws) {
        if (!SameRecords(draws, readBefore))
            throw IoError(ChangedMeanwhileError(database));
        draws = records;
        return true;
    });
}

}  // namespace zw
