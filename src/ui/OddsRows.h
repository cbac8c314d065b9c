#pragma once
// The rows whose odds are figured: the filled rows of the tip sheet, or the lines of a file;
// a row that is not six different numbers in 1..59 is left out and named.
#include <optional>
#include <string>
#include <vector>

#include "form/Form1.h"
#include "odds/Rows.h"

namespace zw {

struct IgnoredRow {
    int row = 0;  // the sheet row (1..12) or the line of the file
    odds::RowFault reason;
};

struct OddsRows {
    std::vector<odds::RowMask> rows;
    std::vector<int> positions;  // per row: the sheet row or the line of the file
    std::vector<IgnoredRow> ignored;
};

// Rows with every field empty are not played and not named.
OddsRows SheetOddsRows(TForm1& form);

// Six numbers a line, separated by commas, semicolons or blanks; empty lines and lines starting
// with '#' are skipped.
OddsRows OddsRowsFromText(const std::string& text);

// Far above any file of rows whose odds can be counted.
inline constexpr std::size_t kLargestRowsFile = 16u << 20;

// The rows of the file at path through the program's one checked read (a regular file of at
// most kLargestRowsFile bytes; IoError naming the path otherwise), read as the program's text
// files are: UTF-8 with or without a byte-order mark, UTF-16 by its mark.
OddsRows ReadOddsRowsFile(const std::string& path);

// The six main numbers of the latest stored draw with valid numbers, if any.
std::optional<odds::RowMask> LatestDrawRow(TForm1& form);

}  // namespace zw
