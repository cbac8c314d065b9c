#pragma once
// "Tipps in DB suchen": goes through every draw of the date window and asks at each tip row that
// reaches the chosen hit count whether to go on.
#include <functional>
#include <optional>
#include <string>

#include "form/Form1.h"

namespace zw {

// The second status panel's text after a search that found no row with the count.
extern const char* const kNothingFound;

struct SearchHit {
    double date = 0;
    int row = 0;  // 1..12
    int hits = 0;
};

// Asks for a stop count (caption message line 4, default "6") under that prompt: nullopt when
// the user cancels; a text that is no whole number throws a ConversionError.
std::optional<int> AskStopCount(TForm1& form, const std::string& prompt);

// Asks for the stop count (default "6"; Cancel ends the search before it starts; a text that is
// no whole number ends it with a ConversionError). onHit, when given, hears of every hit just
// before its question is asked.
// When no row reaches the count in any draw, the second status panel says so.
void SpeedButton4Click(TForm1& form, const std::function<void(const SearchHit&)>& onHit = {});

}  // namespace zw
