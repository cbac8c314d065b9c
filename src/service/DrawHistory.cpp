#include "service/DrawHistory.h"

#include <algorithm>
#include <iterator>

#include "draws/DrawNights.h"

namespace zw::service {

namespace {

using DrawIt = std::vector<TZiehung>::const_iterator;

std::pair<DrawIt, DrawIt> rowsOf(const std::vector<TZiehung>& draws, double date) {
    const auto first = std::lower_bound(draws.begin(), draws.end(), date,
                                        [](const TZiehung& z, double d) { return z.Datum < d; });
    const auto last = std::upper_bound(first, draws.end(), date,
                                       [](double d, const TZiehung& z) { return d < z.Datum; });
    return {first, last};
}

// The rows given per date, each date's rows in the order given.
std::map<double, std::vector<TZiehung>> byDate(const std::vector<TZiehung>& rows) {
    std::map<double, std::vector<TZiehung>> dates;
    for (const TZiehung& row : rows)
        dates[row.Datum].push_back(row);
    return dates;
}

}  // namespace

std::vector<DrawCorrection> DrawHistory::correct(const std::vector<TZiehung>& rows,
                                                 const std::string& source) {
    std::vector<DrawCorrection> corrections;
    for (const auto& [date, given] : byDate(rows)) {
        const auto owner = m_sourceOf.find(date);
        if (owner == m_sourceOf.end() || owner->second != source)
            continue;
        const auto [first, last] = rowsOf(m_draws, date);
        std::vector<TZiehung> held(first, last);
        if (held == given)
            continue;
        const auto at = m_draws.erase(first, last);
        m_draws.insert(at, given.begin(), given.end());
        corrections.push_back({date, std::move(held), given});
    }
    return corrections;
}

MergeResult DrawHistory::merge(const std::vector<TZiehung>& rows, const std::string& source) {
    MergeResult result;
    result.corrections = correct(rows, source);

    // The newest night held may gain a later round: its lines come after the ones already
    // answered, and no running number before them changes.
    std::vector<TZiehung> laterRounds;
    if (!m_draws.empty()) {
        const double newest = m_draws.back().Datum;
        const auto [first, last] = rowsOf(m_draws, newest);
        std::vector<TZiehung> night(first, last);
        std::vector<TZiehung> given;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(given),
                     [&](const TZiehung& z) { return z.Datum == newest; });
        // Only rounds beyond those held, and never one the night holds already.
        for (std::size_t k = night.size(); k < given.size(); ++k) {
            if (JoinNight(night, given[k]) != NightRefusal::None)
                continue;
            night.push_back(given[k]);
            laterRounds.push_back(given[k]);
        }
    }
    static_cast<ImportResult&>(result) = MergeNewDates(m_draws, rows);
    for (const TZiehung& row : rows)
        m_sourceOf.emplace(row.Datum, source);
    if (!laterRounds.empty()) {
        const double night = laterRounds.front().Datum;
        const auto after =
            std::upper_bound(m_draws.begin(), m_draws.end(), night,
                             [](double date, const TZiehung& z) { return date < z.Datum; });
        m_draws.insert(after, laterRounds.begin(), laterRounds.end());
        const int added = static_cast<int>(laterRounds.size());
        result.added += added;
        result.kept -= added;
        result.total += added;
    }
    return result;
}

std::vector<DrawHistory::NumberedDraw> DrawHistory::drawsOn(double date) const {
    const auto [first, last] = rowsOf(m_draws, date);
    std::vector<NumberedDraw> found;
    for (auto it = first; it != last; ++it)
        found.push_back({static_cast<int>(it - m_draws.begin()) + 1, *it});
    return found;
}

std::vector<DrawHistory::Night> DrawHistory::nights() const {
    std::vector<Night> found;
    for (const TZiehung& draw : m_draws) {
        if (found.empty() || found.back().date != draw.Datum)
            found.push_back({draw.Datum, 0});
        ++found.back().rounds;
    }
    return found;
}

std::string DescribeRows(const std::vector<TZiehung>& rows) {
    std::string text;
    for (const TZiehung& row : rows) {
        if (!text.empty())
            text += " / ";
        for (int k = 0; k < 7; ++k)
            text += (k ? "," : "") + std::to_string(row.Zahlen[static_cast<std::size_t>(k)]);
    }
    return text.empty() ? "(none)" : text;
}

}  // namespace zw::service
