#pragma once
// Wheels as CSV files: one row a line, six numbers separated by commas (semicolons, tabs or
// spaces are read too).
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "draws/IoError.h"
#include "wheel/Numbers.h"

namespace zw::wheel {

// A line that is not a row: its kind and values name the line and what is wrong with it, in
// words of the chosen language where it is shown.
struct WheelFileFault {
    enum class Kind {
        NotANumber,  // text: the item, as a message may show it
        OutOfRange,  // text: the item, a number outside 1..59
        Twice,       // text: the number given twice in the row
        Count,       // text: how many numbers the line holds
    };
    Kind kind = Kind::NotANumber;
    int line = 0;  // counted from 1
    std::string text;
    std::string path;  // the file, when it was read by its path
};

class WheelFileError : public std::exception {
public:
    explicit WheelFileError(WheelFileFault fault) : m_fault(std::move(fault)) {}
    const WheelFileFault& fault() const { return m_fault; }

private:
    WheelFileFault m_fault;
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
