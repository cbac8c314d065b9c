#include "book/Balance.h"

#include <map>

#include "book/PrizeDistribution.h"
#include "draws/Dates.h"
#include "odds/ExpectedReturn.h"

namespace zw::book {

namespace {

void Add(Money& money, const DrawOutcome& outcome, double expectedGbp) {
    money.paidPence += outcome.paidPence;
    if (outcome.open) {
        ++money.openDraws;
        return;
    }
    ++money.checkedDraws;
    money.wonPence += outcome.wonPence;
    money.luckyDips += outcome.luckyDips;
    money.expectedGbp += expectedGbp;
}

}  // namespace

double ExpectedReturnPerRow() {
    const double one = 1.0;
    return odds::ExpectedReturn(std::span<const double>(&one, 1), std::nullopt).expectedReturnGbp;
}

BookBalance ComputeBalance(const std::vector<Ticket>& tickets, const DrawIndex& index,
                           std::optional<int> year) {
    BookBalance balance;
    const double perRow = ExpectedReturnPerRow();
    std::map<int, Money> years;
    std::map<int, BalancePoint> days;  // changes per day, summed up below
    // The draws with a prize table, per ticket and period, for the distribution.
    struct Priced {
        const Ticket* ticket;
        const lotto::PrizePeriod* prizes;
        std::int64_t draws;
    };
    std::vector<Priced> priced;
    for (const Ticket& ticket : tickets) {
        TicketBalance own{ticket.id, {}};
        std::map<const lotto::PrizePeriod*, std::int64_t> pricedDraws;
        ForEachPlayedDraw(ticket, index, [&](const DrawOutcome& outcome) {
            const int drawYear = CivilFromDate(outcome.day).year;
            if (year && drawYear != *year)
                return;
            const bool counted = !outcome.open && outcome.prizes;
            const double expected =
                counted ? perRow * static_cast<double>(ticket.rows.size()) : 0.0;
            Add(own.money, outcome, expected);
            Add(years[drawYear], outcome, expected);
            BalancePoint& point = days[outcome.day];
            point.day = outcome.day;
            point.paidGbp += static_cast<double>(outcome.paidPence) / 100;
            point.wonGbp += static_cast<double>(outcome.wonPence) / 100;
            point.expectedGbp += expected;
            if (counted)
                ++pricedDraws[outcome.prizes];
        });
        if (!year)
            own.money.jackpotPence = ticket.jackpotPence;
        for (const auto& [prizes, draws] : pricedDraws)
            priced.push_back({&ticket, prizes, draws});
        balance.all.paidPence += own.money.paidPence;
        balance.all.wonPence += own.money.wonPence;
        balance.all.jackpotPence += own.money.jackpotPence;
        balance.all.luckyDips += own.money.luckyDips;
        balance.all.expectedGbp += own.money.expectedGbp;
        balance.all.checkedDraws += own.money.checkedDraws;
        balance.all.openDraws += own.money.openDraws;
        balance.tickets.push_back(own);
    }
    for (const auto& [y, money] : years)
        balance.years.push_back({y, money});
    BalancePoint running;
    for (const auto& [day, change] : days) {
        running.day = day;
        running.paidGbp += change.paidGbp;
        running.wonGbp += change.wonGbp;
        running.expectedGbp += change.expectedGbp;
        balance.timeline.push_back(running);
    }
    if (!priced.empty()) {
        // Tickets with the same rows share one walk of the draws.
        std::map<std::pair<std::vector<odds::RowMask>, const lotto::PrizePeriod*>, CashDistribution>
            perDraw;
        std::vector<PlayedDistribution> plays;
        for (const Priced& p : priced) {
            auto key = std::make_pair(p.ticket->rows, p.prizes);
            auto found = perDraw.find(key);
            if (found == perDraw.end())
                found = perDraw.emplace(key, CashPerDraw(p.ticket->rows, *p.prizes)).first;
            plays.push_back({&found->second, p.draws});
        }
        const ShareOfPlayers share = ShareAround(plays, balance.all.wonPence / 100);
        balance.shareBelow = share.below;
        balance.shareEqual = share.equal;
    }
    return balance;
}

}  // namespace zw::book
