#include "evaluation/HistoryTests.h"

#include <algorithm>

#include "core/DrawView.h"
#include "core/Zettelcheck.h"
#include "evaluation/HistoryIndex.h"

namespace zw {

namespace {

// Bits set in a value that has at most a few; plain shifts and adds, no library call.
inline int bitCount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Gewinn after Zettelcheck, plus one for a bonus hit when the bonus counts, compared the long
// way: every tip place with every drawn number.
int exactScore(const TZiehung& draw, const std::array<int, 6>& tipp, bool bonusCounts) {
    int hits = 0;
    bool bonus = false;
    for (int i = 0; i < 6; ++i)
        for (int t : tipp)
            hits += t == draw.Zahlen[static_cast<std::size_t>(i)];
    for (int t : tipp)
        bonus |= t == draw.bonus();
    return hits + (bonus && bonusCounts ? 1 : 0);
}

// The row as a bit mask, when that counts its hits exactly: six different numbers 0..63.
std::optional<std::uint64_t> tipMask(const std::array<int, 6>& tipp) {
    std::uint64_t mask = 0;
    for (int t : tipp) {
        if (t < 0 || t > 63)
            return std::nullopt;
        const std::uint64_t bit = std::uint64_t{1} << t;
        if (mask & bit)
            return std::nullopt;
        mask |= bit;
    }
    return mask;
}

struct Scan {
    const HistoryIndex& index;
    const std::array<int, 6>& tipp;
    double lower;  // exclusive
    double upper;  // inclusive
    std::uint8_t allowed;
    bool bonusCounts;
    int threshold;

    // [first, last) holds every record of the window when the dates are sorted; otherwise
    // each record's date is tested.
    std::pair<std::size_t, std::size_t> range() const {
        const auto& dates = index.dates;
        if (!index.sorted)
            return {0, dates.size()};
        if (!(lower < upper))
            return {0, 0};
        const auto first = std::upper_bound(dates.begin(), dates.end(), lower);
        const auto last = std::upper_bound(first, dates.end(), upper);
        return {static_cast<std::size_t>(first - dates.begin()),
                static_cast<std::size_t>(last - dates.begin())};
    }

    bool examined(std::size_t i) const {
        if ((index.flags[i] & allowed) == 0)
            return false;
        if (index.sorted)
            return true;
        const double date = index.dates[i];
        return lower < date && date <= upper;
    }

    // The first examined record that reaches the threshold, or -1.
    long firstReaching(std::size_t first, std::size_t last) const {
        const auto& draws = index.snapshot->draws;
        const auto mask = tipMask(tipp);
        if (!mask || !index.sorted) {
            for (std::size_t i = first; i < last; ++i)
                if (examined(i) && exactScore(draws[i], tipp, bonusCounts) >= threshold)
                    return static_cast<long>(i);
            return -1;
        }
        const std::uint64_t* mains = index.snapshot->mainMasks.data();
        const std::uint64_t* bonuses = index.snapshot->bonusMasks.data();
        const std::uint8_t* flags = index.flags.data();
        const int bonusPoint = bonusCounts ? 1 : 0;
        for (std::size_t i = first; i < last; ++i) {
            const std::uint8_t f = flags[i];
            if ((f & allowed) == 0)
                continue;
            const int score =
                (f & HistoryIndex::kDamaged)
                    ? exactScore(draws[i], tipp, bonusCounts)
                    : bitCount(*mask & mains[i]) + ((*mask & bonuses[i]) != 0 ? bonusPoint : 0);
            if (score >= threshold)
                return static_cast<long>(i);
        }
        return -1;
    }

    long lastExamined(std::size_t first, std::size_t last) const {
        for (std::size_t i = last; i > first; --i)
            if (examined(i - 1))
                return static_cast<long>(i - 1);
        return -1;
    }
};

// Leaves the form as the record-by-record reading does: Datum1, Zahl and the check state of the
// last record it compared (the one that reached the count, or the last of the window).
bool noDrawReaches(TForm1& form, const std::array<int, 6>& tipp, double lower, double upper,
                   int threshold) {
    const auto index = CurrentHistoryIndex(form.DatabasePath());
    const Scan scan{*index,
                    tipp,
                    lower,
                    upper,
                    HistoryIndex::AllowedWeekdays(form.Checked(16), form.Checked(17)),
                    form.Checked(35),
                    threshold};
    const auto [first, last] = scan.range();
    const long reaching = scan.firstReaching(first, last);
    const long compared = reaching >= 0 ? reaching : scan.lastExamined(first, last);
    if (compared >= 0) {
        const TZiehung& draw = index->snapshot->draws[static_cast<std::size_t>(compared)];
        form.Datum1 = draw.Datum;
        TakeDrawNumbers(form, draw);
        Zettelcheck(form, tipp);
        if (form.Zusatz && scan.bonusCounts)
            ++form.Gewinn;
    }
    return reaching < 0;
}

void activateSeries2(TForm1& form) {
    form.Chart1.Series2.Active = true;
    form.Chart1.Series1.Active = false;
    form.Chart1.Series2.Clear();
}

}  // namespace

bool Secheroderfuenfer(TForm1& form, const std::array<int, 6>& tipp) {
    const int stopCount = form.Pos(6);
    form.aktDatum = form["DateTimePicker2"].date;
    form.dfb = form["DateTimePicker1"].date;
    activateSeries2(form);
    return noDrawReaches(form, tipp, form.aktDatum, form.dfb, stopCount);
}

bool dreierodervierer(TForm1& form, const std::array<int, 6>& tipp, int /*MitZusatz*/,
                      std::int16_t Gewinner, std::int16_t Ziehzahl) {
    activateSeries2(form);
    form.dfb = form["DateTimePicker1"].date;
    const double start = form.dfb - Ziehzahl / 2.0 * 7.0;
    return noDrawReaches(form, tipp, start, form.dfb, Gewinner);
}

}  // namespace zw
