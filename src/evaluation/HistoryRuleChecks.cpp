#include "evaluation/HistoryRuleChecks.h"

#include <algorithm>
#include <bit>

#include "evaluation/HistoryIndex.h"
#include "form/CalculationOptions.h"
#include "form/DrawView.h"
#include "form/Zettelcheck.h"

namespace zw {

namespace {

// Per lane of 64 draws, a three-bit count (c2 c1 c0) of the hits, added one input at a time.
struct LaneCount {
    std::uint64_t c0 = 0, c1 = 0, c2 = 0;
    void add(std::uint64_t x) {
        const std::uint64_t carry0 = c0 & x;
        c0 ^= x;
        const std::uint64_t carry1 = c1 & carry0;
        c1 ^= carry0;
        c2 ^= carry1;  // at most six hits and the bonus: three bits suffice
    }
    // The lanes whose count is at least threshold.
    std::uint64_t atLeast(int threshold) const {
        switch (threshold) {
            case 1:
                return c0 | c1 | c2;
            case 2:
                return c1 | c2;
            case 3:
                return c2 | (c1 & c0);
            case 4:
                return c2;
            case 5:
                return c2 & (c1 | c0);
            case 6:
                return c2 & c1;
            case 7:
                return c2 & c1 & c0;
            default:
                return threshold <= 0 ? ~std::uint64_t{0} : 0;
        }
    }
};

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

// Bit columns count a row's hits exactly when it holds six different numbers with columns.
bool sixDifferentSmallNumbers(const std::array<int, 6>& tipp) {
    std::uint64_t seen = 0;
    for (int t : tipp) {
        if (t < 0 || t >= HistoryIndex::kNumbers)
            return false;
        const std::uint64_t bit = std::uint64_t{1} << t;
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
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

    long firstReachingOneByOne(std::size_t first, std::size_t last) const {
        const auto& draws = index.snapshot->draws;
        for (std::size_t i = first; i < last; ++i)
            if (examined(i) && exactScore(draws[i], tipp, bonusCounts) >= threshold)
                return static_cast<long>(i);
        return -1;
    }

    // Counts the hits of every draw in [first, last) at once, 64 draws a word, on the bit
    // columns of the row's six numbers.
    long firstReachingInColumns(std::size_t first, std::size_t last) const {
        if (first >= last)
            return -1;
        std::array<const std::uint64_t*, 6> mains{}, bonuses{};
        for (std::size_t k = 0; k < 6; ++k) {
            mains[k] = index.mainColumn(tipp[k]);
            bonuses[k] = index.bonusColumn(tipp[k]);
        }
        std::array<const std::uint64_t*, HistoryIndex::kClasses> classes{};
        int classCount = 0;
        for (int c = 0; c < HistoryIndex::kClasses; ++c)
            if (allowed & (1 << c))
                classes[static_cast<std::size_t>(classCount++)] = index.classColumn(c);
        if (classCount == 0)
            return -1;

        for (std::size_t w = first / 64; w <= (last - 1) / 64; ++w) {
            std::uint64_t lanes = ~std::uint64_t{0};
            if (w == first / 64)
                lanes &= ~std::uint64_t{0} << (first % 64);
            if (w == (last - 1) / 64 && last % 64 != 0)
                lanes &= ~(~std::uint64_t{0} << (last % 64));
            std::uint64_t examinedLanes = 0;
            for (int c = 0; c < classCount; ++c)
                examinedLanes |= classes[static_cast<std::size_t>(c)][w];
            examinedLanes &= lanes;
            if (examinedLanes == 0)
                continue;
            LaneCount count;
            std::uint64_t bonus = 0;
            for (std::size_t k = 0; k < 6; ++k) {
                count.add(mains[k][w]);
                bonus |= bonuses[k][w];
            }
            if (bonusCounts)
                count.add(bonus);
            const std::uint64_t reached = examinedLanes & count.atLeast(threshold);
            if (reached)
                return static_cast<long>(w * 64 +
                                         static_cast<std::size_t>(std::countr_zero(reached)));
        }
        return -1;
    }

    // The first examined record that reaches the threshold, or -1.
    long firstReaching(std::size_t first, std::size_t last) const {
        if (!index.sorted || !sixDifferentSmallNumbers(tipp))
            return firstReachingOneByOne(first, last);
        // Damaged draws are not in the columns: the first of them that reaches the count
        // bounds the pass over the columns.
        const auto& damaged = index.damaged;
        long reachingDamaged = -1;
        for (auto it = std::lower_bound(damaged.begin(), damaged.end(), first);
             it != damaged.end() && *it < last; ++it) {
            if (examined(*it) &&
                exactScore(index.snapshot->draws[*it], tipp, bonusCounts) >= threshold) {
                reachingDamaged = static_cast<long>(*it);
                break;
            }
        }
        const long reaching = firstReachingInColumns(
            first, reachingDamaged >= 0 ? static_cast<std::size_t>(reachingDamaged) : last);
        return reaching >= 0 ? reaching : reachingDamaged;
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
bool noDrawReaches(TForm1& form, const std::array<int, 6>& tipp, const HistoryQuestion& question) {
    const auto index = CurrentHistoryIndex(form.DatabasePath());
    const CalculationOptions options(form);
    const Scan scan{
        *index,
        tipp,
        question.lower,
        question.upper,
        HistoryIndex::AllowedWeekdays(options.SaturdayDraws(), options.WednesdayDraws()),
        options.BonusCountsAsHit(),
        question.threshold};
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

}  // namespace

HistoryQuestion SecheroderfuenferQuestion(TForm1& form) {
    const int stopCount = CalculationOptions(form).HighWinHits();
    form.aktDatum = form["DateTimePicker2"].date;
    form.dfb = form["DateTimePicker1"].date;
    form.Chart1.BeginSeries2();
    return {form.aktDatum, form.dfb, stopCount};
}

HistoryQuestion dreieroderviererQuestion(TForm1& form, std::int16_t Gewinner,
                                         std::int16_t Ziehzahl) {
    form.Chart1.BeginSeries2();
    form.dfb = form["DateTimePicker1"].date;
    return {form.dfb - Ziehzahl / 2.0 * 7.0, form.dfb, Gewinner};
}

bool Secheroderfuenfer(TForm1& form, const std::array<int, 6>& tipp) {
    return noDrawReaches(form, tipp, SecheroderfuenferQuestion(form));
}

bool dreierodervierer(TForm1& form, const std::array<int, 6>& tipp, int /*MitZusatz*/,
                      std::int16_t Gewinner, std::int16_t Ziehzahl) {
    return noDrawReaches(form, tipp, dreieroderviererQuestion(form, Gewinner, Ziehzahl));
}

}  // namespace zw
