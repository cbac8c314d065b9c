#include "draws/DrawMerge.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "draws/Dates.h"
#include "draws/DrawDamage.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawNights.h"
#include "draws/IoError.h"

namespace zw {

namespace {

std::vector<CsvDraw> withPlaces(const std::vector<TZiehung>& draws) {
    std::vector<CsvDraw> rows;
    rows.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i)
        rows.push_back({draws[i], static_cast<int>(i) + 1});
    return rows;
}

bool holds(const std::vector<TZiehung>& draws, const TZiehung& draw) {
    return std::any_of(draws.begin(), draws.end(),
                       [&draw](const TZiehung& held) { return SameDraw(held, draw); });
}

// One night: the stored rounds and the rows of its date (in round order) give the rounds to
// store. A row that the night lacks goes in front of the stored round that a later row of the
// file names, so the rounds keep the order the file gives them.
std::vector<TZiehung> mergeNight(const std::vector<TZiehung>& stored, const CsvDraw* rows,
                                 std::size_t count, ImportResult& result) {
    std::vector<TZiehung> night = stored;
    for (std::size_t k = 0; k < count; ++k) {
        const CsvDraw& row = rows[k];
        const double date = row.draw.Datum;
        const auto skip = [&](SkipReason reason) {
            result.skipped.push_back({row.line, date, reason});
        };
        switch (JoinNight(night, row.draw)) {
            case NightRefusal::SameDraw:
                if (holds(stored, row.draw))
                    ++result.kept;
                else
                    skip(SkipReason::RepeatedInFile);
                continue;
            case NightRefusal::Full:
                skip(SkipReason::NightFull);
                continue;
            case NightRefusal::None:
                break;
        }
        if (!stored.empty() && date < kFirstTwoRoundNight) {
            skip(SkipReason::OtherDrawStored);
            continue;
        }
        auto at = night.end();
        for (std::size_t later = k + 1; later < count && at == night.end(); ++later)
            at = std::find_if(night.begin(), night.end(), [&](const TZiehung& round) {
                return holds(stored, round) && SameDraw(round, rows[later].draw);
            });
        night.insert(at, row.draw);
        ++result.added;
        if (!IsDrawDay(date))
            result.offDays.push_back(row);
    }
    return night;
}

}  // namespace

ImportResult MergeDrawRows(std::vector<TZiehung>& history, const std::vector<CsvDraw>& rows) {
    // Sorted first, merged in one pass: the order of the file (the operator's is newest first)
    // costs nothing. The stable sort keeps the rounds of one night in the order given.
    std::vector<CsvDraw> incoming = rows;
    std::stable_sort(incoming.begin(), incoming.end(), [](const CsvDraw& a, const CsvDraw& b) {
        return a.draw.Datum < b.draw.Datum;
    });

    ImportResult result;
    std::vector<TZiehung> merged;
    merged.reserve(history.size() + incoming.size());
    std::size_t next = 0;
    for (std::size_t first = 0; first < incoming.size();) {
        const double date = incoming[first].draw.Datum;
        std::size_t end = first;
        while (end < incoming.size() && incoming[end].draw.Datum == date)
            ++end;
        while (next < history.size() && history[next].Datum < date)
            merged.push_back(history[next++]);
        std::vector<TZiehung> stored;
        while (next < history.size() && history[next].Datum == date)
            stored.push_back(history[next++]);
        const auto night = mergeNight(stored, &incoming[first], end - first, result);
        merged.insert(merged.end(), night.begin(), night.end());
        first = end;
    }
    merged.insert(merged.end(), history.begin() + static_cast<long>(next), history.end());
    history = std::move(merged);
    result.total = static_cast<int>(history.size());
    return result;
}

ImportResult MergeNewDates(std::vector<TZiehung>& history, const std::vector<TZiehung>& rows) {
    // Sorted first, merged in one pass: the order of the file (the operator's is newest first)
    // costs nothing. The stable sort keeps the rounds of one night in the order given.
    std::vector<TZiehung> incoming = rows;
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    std::vector<double> heldDates;
    heldDates.reserve(history.size());
    for (const TZiehung& z : history)
        heldDates.push_back(z.Datum);
    std::sort(heldDates.begin(), heldDates.end());

    ImportResult result;
    std::vector<TZiehung> merged;
    merged.reserve(history.size() + incoming.size());
    auto next = history.begin();
    for (const TZiehung& row : incoming) {
        if (std::binary_search(heldDates.begin(), heldDates.end(), row.Datum)) {
            ++result.kept;
            continue;
        }
        // After every held record of the same or an earlier date.
        while (next != history.end() && next->Datum <= row.Datum)
            merged.push_back(*next++);
        merged.push_back(row);
        ++result.added;
    }
    merged.insert(merged.end(), next, history.end());
    history = std::move(merged);
    result.total = static_cast<int>(history.size());
    return result;
}

ImportResult MergeCsvDraws(const std::string& databasePath, const std::vector<CsvDraw>& rows) {
    ImportResult result;
    struct stat st {};
    const bool existed = ::stat(databasePath.c_str(), &st) == 0;
    ChangeDrawFile(databasePath, [&](std::vector<TZiehung>& stored) {
        // A NaN date compares false with everything: the duplicate and order checks would keep
        // or place rows at random.
        if (const auto damaged = DamagedRecords(stored); !damaged.empty())
            throw ConversionError(
                ErrorValue(ErrorKind::DamagedDatabase, {databasePath}, {DamageList(damaged)}));
        result = MergeDrawRows(stored, rows);
        return result.added > 0 || !existed;
    });
    return result;
}

ImportResult MergeDraws(const std::string& databasePath, const std::vector<TZiehung>& rows) {
    return MergeCsvDraws(databasePath, withPlaces(rows));
}

}  // namespace zw
