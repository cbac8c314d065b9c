#pragma once
// The book's balance: money paid and won, Lucky Dips won, per ticket, per year and in all, beside
// what the same rows return on average (the exact expected value of a row) and how unusual the
// result is: the share of players with the same rows and draws who would have won less.
#include <cstdint>
#include <optional>
#include <vector>

#include "book/Ticket.h"
#include "book/TicketCheck.h"

namespace zw::book {

struct Money {
    std::int64_t paidPence = 0;
    std::int64_t wonPence = 0;  // fixed prizes
    // Jackpot shares the player recorded; in the balance of all, not of a year (the book does
    // not know the draw a jackpot came from).
    std::int64_t jackpotPence = 0;
    std::int64_t luckyDips = 0;
    // Over the checked draws with a prize table: cash prizes and Lucky Dips at a row's own value.
    double expectedGbp = 0;
    std::int64_t checkedDraws = 0;
    std::int64_t openDraws = 0;
};

struct TicketBalance {
    std::int64_t id = 0;
    Money money;
};

struct YearBalance {
    int year = 0;
    Money money;
};

// The running totals after each draw day, for the chart of paid against won.
struct BalancePoint {
    int day = 0;
    double paidGbp = 0;
    double wonGbp = 0;
    double expectedGbp = 0;
};

struct BookBalance {
    Money all;
    std::vector<TicketBalance> tickets;
    std::vector<YearBalance> years;
    std::vector<BalancePoint> timeline;
    // The share of players with the same rows on the same checked draws who would have won less
    // in fixed prizes (a recorded jackpot is not compared: nobody can say what it would have been),
    // and the share who would have won exactly as much; none when no checked draw has a prize
    // table.
    std::optional<double> shareBelow;
    std::optional<double> shareEqual;
};

// The expected return of one row in one draw, Lucky Dip at its own value, as the odds count it.
double ExpectedReturnPerRow();

// The balance of the tickets over the stored draws; only the draws of `year` when one is given.
BookBalance ComputeBalance(const std::vector<Ticket>& tickets, const DrawIndex& index,
                           std::optional<int> year = std::nullopt);

}  // namespace zw::book
