#pragma once
// A ticket checked against the stored draws: the draws it was played for, what each row won in
// each of them (the replay's row comparison, the bonus ball for 5 + bonus) and the fixed prizes
// of the prize period of the draw's date. A draw not stored yet is open.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "book/Ticket.h"
#include "draws/Ziehung.h"
#include "lotto/Eras.h"
#include "odds/PrizeTable.h"
#include "wheel/WheelHistory.h"

namespace zw::book {

// The stored draws by day and round, for looking up a ticket's draws one by one.
class DrawIndex {
public:
    // The records in file order: the first record of a date is its first round, the second its
    // second. Damaged records are left out (their draw counts as not stored).
    static DrawIndex FromRecords(const std::vector<TZiehung>& records);

    struct Entry {
        int day = 0;
        int round = 1;
        wheel::PastDraw draw;
    };
    explicit DrawIndex(const std::vector<Entry>& entries);

    const wheel::PastDraw* Find(int day, int round) const;

private:
    int m_first = 0;
    std::vector<std::array<std::optional<wheel::PastDraw>, 2>> m_days;
};

// The days a ticket plays: `draws` draw days (Wednesdays, Saturdays or both) from its start on.
std::vector<int> PlayedDays(const Ticket& ticket);
// The round the ticket plays on this day: its own on a night of two rounds, else the only one.
int PlayedRound(const Ticket& ticket, int day);

// One draw of a ticket, checked.
struct DrawOutcome {
    int day = 0;
    bool open = false;                            // not stored yet
    std::array<int, odds::kPrizeClasses> wins{};  // winning rows per class, best first
    std::int64_t paidPence = 0;                   // rows times the ticket's price
    std::int64_t wonPence = 0;                    // fixed prizes of the draw's period
    int luckyDips = 0;                            // free rows won
    const lotto::PrizePeriod* prizes = nullptr;   // none before the oldest table the program has
};

struct TicketResult {
    std::array<std::int64_t, odds::kPrizeClasses> wins{};
    std::int64_t paidPence = 0;
    std::int64_t wonPence = 0;
    std::int64_t luckyDips = 0;
    std::int64_t openDraws = 0;
    std::int64_t checkedDraws = 0;

    void Add(const DrawOutcome& outcome);
    bool operator==(const TicketResult&) const = default;
};

// Checks one played draw: `draw` is the stored draw, or none when it is open.
DrawOutcome CheckDraw(const Ticket& ticket, int day, const wheel::PastDraw* draw);

// Calls visit(DrawOutcome) for every draw the ticket was played for, in date order.
template <typename Visit>
void ForEachPlayedDraw(const Ticket& ticket, const DrawIndex& index, Visit&& visit) {
    for (int day : PlayedDays(ticket))
        visit(CheckDraw(ticket, day, index.Find(day, PlayedRound(ticket, day))));
}

TicketResult CheckTicketDraws(const Ticket& ticket, const DrawIndex& index);

}  // namespace zw::book
