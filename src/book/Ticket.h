#pragma once
// A played ticket as the player's book keeps it: its rows, the draws it was played for and what
// it cost. Plain values; the book file, the check and the balance all take this one record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "odds/Rows.h"

namespace zw::book {

// The draw days a ticket plays on.
enum class PlayDays { Wednesday, Saturday, Both };

// "wed", "sat", "both": the words of the command line, the CSV and the book file.
const char* PlayDaysWord(PlayDays days);
std::optional<PlayDays> PlayDaysFromWord(const std::string& word);

// Rows a ticket may hold: twelve from the sheet, many more from a wheel; bounded so that a
// hostile file cannot make the check or the balance run for hours.
inline constexpr std::size_t kMostRowsPerTicket = 1000;
// Consecutive draws one ticket can be played for (25 years of both days): more than any
// subscription, and enough for a look back over the whole of the current game.
inline constexpr int kMostDrawsPerTicket = 2600;
// The latest start a ticket can have: the draws of the next year can be bought ahead, no more.
inline constexpr int kLatestStartAfterToday = 366;

struct Ticket {
    std::int64_t id = 0;  // given by the book; 0 before it is stored
    std::vector<odds::RowMask> rows;
    int from = 0;   // the first day played for (serial day); the first draw is the first draw day
                    // on or after it
    int draws = 1;  // consecutive draws on the days played
    PlayDays days = PlayDays::Both;
    int round = 1;                // which round of a night with two rounds
    std::int64_t pricePence = 0;  // per row and draw
    std::string note;
    // A jackpot share the player won with this ticket and recorded: the program never prices a
    // jackpot itself.
    std::int64_t jackpotPence = 0;

    // Same content, whatever the id (an import takes a ticket already in the book once only).
    bool SamePlay(const Ticket& other) const;
};

// Refuses a ticket that is not one the game could have sold: ShownError naming the field (rows,
// start date, draws, round, price). `today` is the date taken as today.
void ValidateTicket(const Ticket& ticket, double today);

// The rows as the book file and the CSV write them: "3-11-19-27-35-43 1-2-3-4-5-6".
std::string RowsText(const std::vector<odds::RowMask>& rows);
// Reads RowsText back; ShownError naming the row that is not six different numbers 1..59.
std::vector<odds::RowMask> RowsFromText(const std::string& text);

// Pence as "2.00"; a price as the command line or the CSV give it ("2", "2.5", "2.50") in
// pence, or nothing when it is not a positive amount of at most two decimals.
std::string PenceText(std::int64_t pence);
std::optional<std::int64_t> PenceFromText(const std::string& text);

}  // namespace zw::book
