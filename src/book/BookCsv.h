#pragma once
// The book as CSV, so that a player can move it to another machine or read it elsewhere: one
// ticket a line under a header line, the rows as "3-11-19-27-35-43" separated by blanks.
#include <string>
#include <vector>

#include "book/Ticket.h"

namespace zw::book {

inline constexpr const char* kBookCsvHeader =
    "id,rows,from,draws,days,round,priceGbp,note,jackpotGbp";
// The first layout, before the recorded jackpot; still read.
inline constexpr const char* kBookCsvHeaderWithoutJackpot =
    "id,rows,from,draws,days,round,priceGbp,note";

std::string BookCsvText(const std::vector<Ticket>& tickets);

// Every ticket of the text, checked as a new ticket is (`today` for the latest start); a line
// that is broken or holds a ticket the game could not have sold is ShownError naming the file,
// the line and the field. The ids of the file are not kept: the book gives its own.
std::vector<Ticket> TicketsFromCsv(const std::string& text, const std::string& fileName,
                                   double today);

}  // namespace zw::book
