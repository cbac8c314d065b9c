#pragma once
// Rows written as text: six numbers a line, separated by commas, semicolons, tabs or blanks.
// Empty lines and lines starting with '#' are skipped; any other line is a row or a fault.
#include <optional>
#include <string_view>
#include <vector>

#include "odds/Rows.h"

namespace zw::odds {

struct RowLine {
    int line = 0;                   // counted from 1
    RowMask row = 0;                // the row, when there is no fault
    std::optional<RowFault> fault;  // why the line is no row
};

// Every line that is not skipped, in order. A field that is no whole number in the range of int
// is a fault naming that field.
std::vector<RowLine> ReadRowLines(std::string_view text);

}  // namespace zw::odds
