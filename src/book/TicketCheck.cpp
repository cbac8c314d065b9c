#include "book/TicketCheck.h"

#include "draws/Dates.h"
#include "lotto/Eras.h"

namespace zw::book {

DrawIndex DrawIndex::FromRecords(const std::vector<TZiehung>& records) {
    std::vector<Entry> entries;
    entries.reserve(records.size());
    double lastDate = -1;
    int round = 0;
    for (const TZiehung& record : records) {
        round = record.Datum == lastDate ? round + 1 : 1;
        lastDate = record.Datum;
        if (!IsRepresentableDate(record.Datum) || round > 2)
            continue;
        if (const auto draw = wheel::PastDrawOf(record))
            entries.push_back({static_cast<int>(record.Datum), round, *draw});
    }
    return DrawIndex(entries);
}

DrawIndex::DrawIndex(const std::vector<Entry>& entries) {
    if (entries.empty())
        return;
    int first = entries.front().day;
    int last = first;
    for (const Entry& e : entries) {
        first = std::min(first, e.day);
        last = std::max(last, e.day);
    }
    m_first = first;
    m_days.resize(static_cast<std::size_t>(last - first + 1));
    for (const Entry& e : entries)
        m_days[static_cast<std::size_t>(e.day - first)][static_cast<std::size_t>(e.round - 1)] =
            e.draw;
}

const wheel::PastDraw* DrawIndex::Find(int day, int round) const {
    if (day < m_first || day - m_first >= static_cast<int>(m_days.size()) || round < 1 || round > 2)
        return nullptr;
    const auto& slot =
        m_days[static_cast<std::size_t>(day - m_first)][static_cast<std::size_t>(round - 1)];
    return slot ? &*slot : nullptr;
}

std::vector<int> PlayedDays(const Ticket& ticket) {
    std::vector<int> days;
    days.reserve(static_cast<std::size_t>(std::max(ticket.draws, 0)));
    for (int day = ticket.from; static_cast<int>(days.size()) < ticket.draws; ++day) {
        const int weekday = Wochentag(day);
        const bool wednesday = weekday == 4 && ticket.days != PlayDays::Saturday;
        const bool saturday = weekday == 7 && ticket.days != PlayDays::Wednesday;
        if (wednesday || saturday)
            days.push_back(day);
    }
    return days;
}

int PlayedRound(const Ticket& ticket, int day) {
    return lotto::RoundsPerNight(day) > 1 ? ticket.round : 1;
}

DrawOutcome CheckDraw(const Ticket& ticket, int day, const wheel::PastDraw* draw) {
    DrawOutcome outcome;
    outcome.day = day;
    outcome.paidPence = ticket.pricePence * static_cast<std::int64_t>(ticket.rows.size());
    outcome.prizes = lotto::PrizesAt(day);
    if (!draw) {
        outcome.open = true;
        return outcome;
    }
    for (odds::RowMask row : ticket.rows) {
        wheel::PrizeClass won;
        if (wheel::RowWins(row, *draw, won))
            ++outcome.wins[static_cast<std::size_t>(won)];
    }
    if (!outcome.prizes)
        return outcome;
    for (std::size_t c = 0; c < outcome.wins.size(); ++c)
        if (const auto& gbp = outcome.prizes->fixedPrizeGbp[c])
            outcome.wonPence += *gbp * 100 * outcome.wins[c];
    if (outcome.prizes->luckyDipForTwo)
        outcome.luckyDips = outcome.wins[static_cast<std::size_t>(odds::PrizeClass::Two)];
    return outcome;
}

void TicketResult::Add(const DrawOutcome& outcome) {
    paidPence += outcome.paidPence;
    if (outcome.open) {
        ++openDraws;
        return;
    }
    ++checkedDraws;
    for (std::size_t c = 0; c < wins.size(); ++c)
        wins[c] += outcome.wins[c];
    wonPence += outcome.wonPence;
    luckyDips += outcome.luckyDips;
}

TicketResult CheckTicketDraws(const Ticket& ticket, const DrawIndex& index) {
    TicketResult result;
    ForEachPlayedDraw(ticket, index, [&](const DrawOutcome& outcome) { result.Add(outcome); });
    return result;
}

}  // namespace zw::book
