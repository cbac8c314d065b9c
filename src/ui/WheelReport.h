#pragma once
// What a wheel is and what it would have won, as lines in the form's chosen language: the page
// "Systeme" shows them and the command line prints them.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "wheel/WheelBuilder.h"
#include "wheel/WheelHistory.h"

namespace zw {

class TForm1;

// What a build adds to the proof of its rows.
struct WheelBuildNotes {
    double coverage = 1;  // share of the draws meeting the condition that the rows serve
    std::optional<double> randomCoverage;  // as many random rows
    bool cutShort = false;                 // the wall-clock cap ended the search
};

// The guarantee and stake of `rows` rows for the task, the lower bound and best published size,
// the proof (or its holes) and what it pays, the share of the draws served, the chance that the
// guarantee's condition is met and the expected loss a draw.
std::vector<std::string> WheelSummaryLines(const TForm1& form, const wheel::WheelTask& task,
                                           std::size_t rows, const wheel::Verification& check,
                                           const wheel::WheelFacts& facts,
                                           const WheelBuildNotes& notes = {});

// The lower bound (and which argument gives it) and the best published size, in rows and
// pounds a draw: what a task costs before anything is built.
std::string WheelBoundsLine(const TForm1& form, const wheel::WheelFacts& facts);

// The advice that "t if p" with p < 6 on all 59 numbers is "t if 6", or empty.
std::string WheelSameAsPSixLine(const TForm1& form, const wheel::WheelTask& task);

// The replay of the rows over the draws since the date `since` ("dd.mm.yyyy"): the total line,
// then one line per prize class.
std::vector<std::string> WheelHistoryLines(const TForm1& form, const std::string& since,
                                           const wheel::WheelReplay& replay);

}  // namespace zw
