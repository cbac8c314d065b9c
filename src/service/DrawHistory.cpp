#include "service/DrawHistory.h"

#include <algorithm>
#include <iterator>

namespace zw::service {

ImportResult DrawHistory::merge(const std::vector<TZiehung>& rows) {
    // The newest night held may gain a later round: its lines come after the ones already
    // answered, and no running number before them changes.
    std::vector<TZiehung> laterRounds;
    if (!m_draws.empty()) {
        const double newest = m_draws.back().Datum;
        const auto held = std::count_if(m_draws.begin(), m_draws.end(),
                                        [&](const TZiehung& z) { return z.Datum == newest; });
        std::vector<TZiehung> given;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(given),
                     [&](const TZiehung& z) { return z.Datum == newest; });
        if (static_cast<std::ptrdiff_t>(given.size()) > held)
            laterRounds.assign(given.begin() + held, given.end());
    }
    ImportResult result = MergeNewDates(m_draws, rows);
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
    const auto first = std::lower_bound(m_draws.begin(), m_draws.end(), date,
                                        [](const TZiehung& z, double d) { return z.Datum < d; });
    const auto last = std::upper_bound(first, m_draws.end(), date,
                                       [](double d, const TZiehung& z) { return d < z.Datum; });
    std::vector<NumberedDraw> found;
    for (auto it = first; it != last; ++it)
        found.push_back({static_cast<int>(it - m_draws.begin()) + 1, *it});
    return found;
}

}  // namespace zw::service
