#pragma once
// What a wheel is and what it would have won, as lines in the form's chosen language: the page
// "Systeme" shows them and the command line prints them.
#include <cstddef>
#include <string>
#include <vector>

#include "wheel/WheelBuilder.h"
#include "wheel/WheelHistory.h"

namespace zw {

class TForm1;

// The guarantee and stake of `rows` rows for the task, the lower bound and best published size,
// the proof (or its holes) and the chance that the guarantee's condition is met.
std::vector<std::string> WheelSummaryLines(const TForm1& form, const wheel::WheelTask& task,
                                           std::size_t rows, const wheel::Verification& check,
                                           const wheel::WheelFacts& facts);

// The replay of the rows over the draws since the date `since` ("dd.mm.yyyy"): the total line,
// then one line per prize class.
std::vector<std::string> WheelHistoryLines(const TForm1& form, const std::string& since,
                                           const wheel::WheelReplay& replay);

}  // namespace zw
