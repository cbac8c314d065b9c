#pragma once
// Wheels as CSV files: one row a line, six numbers separated by commas (semicolons, tabs or
// spaces are read too).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "draws/IoError.h"
#include "wheel/Numbers.h"

namespace zw::wheel {

// A line that is not a row: its kind and values name the line and what is wrong with it, in
// words of the chosen language where it is shown.
class WheelFileError : public ShownError {
public:
    using ShownError::ShownError;
};

// A wheel of all 45 million draws would be a gigabyte; a sensible one is far below this.
inline constexpr std::size_t kLargestWheelFile = 16u << 20;

// The rows of the file's bytes, read as the program's text files are: UTF-8 with or without a
// byte-order mark, UTF-16 by its mark, stray bytes as Windows-1252. Blank lines are skipped;
// every other line needs six different numbers from 1..59.
std::vector<Mask> ReadWheelCsv(std::string_view bytes);
std::string WheelCsv(const std::vector<Mask>& rows);

// The rows of the file at path through the program's one checked read: a regular file of at
// most kLargestWheelFile bytes (IoError naming the path otherwise), then ReadWheelCsv, whose
// WheelFileError then names the file as well.
std::vector<Mask> ReadWheelFile(const std::string& path);
// The rows as a complete copy renamed over path: a failed write leaves the old file as it was.
void WriteWheelFile(const std::string& path, const std::vector<Mask>& rows);

}  // namespace zw::wheel
