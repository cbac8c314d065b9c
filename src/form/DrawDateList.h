#pragma once
// The list of draw dates our update service offers ("/lotto/ziehungstage"): one line
// "yyyymmdd,r" per date it holds a draw for, oldest first, r the number of that night's draws.
// With it an update asks for exactly the nights the database lacks, odd days and gaps included;
// a service without it is asked for Wednesdays and Saturdays only.
#include <string>
#include <string_view>
#include <vector>

namespace zw {

inline constexpr const char* kDrawDatesPath = "/lotto/ziehungstage";

struct ListedNight {
    double date = 0;
    int rounds = 0;
};

// Why a list cannot be used; the update then asks Wednesdays and Saturdays.
enum class DrawDateListProblem {
    None,
    NotOffered,  // no list at that address (any answer but 200, or no answer)
    TooLarge,    // longer than a reply may be
    Unreadable,  // a line that is not "yyyymmdd,r", a date before the game, out of order, twice,
                 // more rounds than its night can hold, or no line at all
    AfterToday,  // names a date after today
};

struct DrawDateList {
    std::vector<ListedNight> nights;
    DrawDateListProblem problem = DrawDateListProblem::None;
    std::size_t badLine = 0;  // 1-based, for Unreadable and AfterToday (0: the list is empty)
};

// Reads a list body; any fault refuses the whole list, so that nothing is asked for on the word
// of a list that is wrong elsewhere.
DrawDateList ParseDrawDateList(std::string_view body, double today);

}  // namespace zw
