#include "service/DrawHistory.h"

#include <algorithm>

namespace zw::service {

ImportResult DrawHistory::merge(const std::vector<TZiehung>& rows) {
    return MergeNewDates(m_draws, rows);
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
