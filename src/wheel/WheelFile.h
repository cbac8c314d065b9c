#pragma once
// Wheels as CSV files: one row a line, six numbers separated by commas (semicolons, tabs or
// spaces are read too).
#include <stdexcept>
#include <string>
#include <vector>

#include "wheel/Numbers.h"

namespace zw::wheel {

// A line that is not a row; the message names the line.
class WheelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows of the text; blank lines are skipped. Every other line needs six different numbers
// from 1..59.
std::vector<Mask> ReadWheelCsv(const std::string& text);
std::string WheelCsv(const std::vector<Mask>& rows);

}  // namespace zw::wheel
