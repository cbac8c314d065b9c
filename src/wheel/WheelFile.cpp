/*
 * Reads and writes wheels as text, one row a line. ReadWheelCsv decodes the bytes, cuts them into
 * lines and gives each line that is not blank to readRow, which splits it at separators, turns
 * each item into a number with numberValue and gathers a Mask; the first bad item or count throws
 * WheelFileError with its kind, line and text. ReadWheelFile adds the path to such an error, and
 * WheelCsv and WriteWheelFile write the rows back as comma-separated lines.
 */
#include "wheel/WheelFile.h"

#include "draws/FileChecks.h"
#include "draws/ShownText.h"
#include "draws/TextFile.h"
#include "draws/TextLines.h"

namespace zw::wheel {

namespace {

bool separator(char c) {
    return c == ',' || c == ';' || c == '\t' || c == ' ';
}

// The value of an item of digits only, capped above the highest number so that no length of
// digits can overflow; -1 for anything else.
int numberValue(std::string_view item) {
    // Once the value passes the cap it stays there, so "600" reads as 6, then 60, then the cap,
    // and is refused as out of range rather than overflowing.
    constexpr int kCap = kHighestNumber + 1;
    if (item.empty())
        return -1;
    int value = 0;
    for (char c : item) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        // Leading zeros are accepted: "007" reads as 7.
        if (value > kCap)
            value = kCap;
    }
    return value;
}

[[noreturn]] void refuse(WheelFileFault::Kind kind, int lineNumber, std::string text) {
    throw WheelFileError(WheelFileFault{kind, lineNumber, std::move(text), {}});
}

Mask readRow(std::string_view line, int lineNumber) {
    using Kind = WheelFileFault::Kind;
    Mask row = 0;
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        // A run of separators counts as one gap, so "1,,2" holds two items.
        if (separator(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !separator(line[end]))
            ++end;
        const std::string_view item = line.substr(i, end - i);
        i = end;
        const int value = numberValue(item);
        if (value < 0)
            refuse(Kind::NotANumber, lineNumber, ShownText(item));
        if (value < 1 || value > kHighestNumber)
            refuse(Kind::OutOfRange, lineNumber, ShownText(item));
        // A number seen earlier in the same line is refused as Twice.
        if (row & Bit(value))
            refuse(Kind::Twice, lineNumber, std::to_string(value));
        row |= Bit(value);
        ++count;
    }
    // The count is judged only after every item passed, so a line of seven good numbers is refused
    // with "7".
    if (count != kRowSize)
        refuse(Kind::Count, lineNumber, std::to_string(count));
    return row;
}

}  // namespace

std::vector<Mask> ReadWheelCsv(std::string_view bytes) {
    const std::string text = DecodeUtf8Text(bytes, CodePage::Windows1252);
    const std::string_view all(text);
    std::vector<Mask> rows;
    int lineNumber = 0;
    // Lines end in CR LF, LF or CR, as SplitLines has it, without a copy of every line.
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(start, end - start);
        // CR LF skips two characters, a lone CR or LF one; at the end of the text start passes the
        // size and the loop stops.
        start = end + (all.substr(end, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;
        // A line of separators alone is skipped but still counted, so later faults keep their true
        // line numbers.
        if (line.find_first_not_of(" \t;,") != std::string_view::npos)
            rows.push_back(readRow(line, lineNumber));
    }
    return rows;
}

std::string WheelCsv(const std::vector<Mask>& rows) {
    std::string text;
    for (Mask row : rows)
        text += NumbersText(row, ",") + "\n";
    return text;
}

std::vector<Mask> ReadWheelFile(const std::string& path) {
    const std::string bytes = ReadWholeFile(path, kLargestWheelFile);
    try {
        return ReadWheelCsv(bytes);
    } catch (const WheelFileError& e) {
        // The fault keeps its kind, line and text; only the path is added before it is thrown
        // again.
        WheelFileFault fault = e.fault();
        fault.path = path;
        throw WheelFileError(std::move(fault));
    }
}

void WriteWheelFile(const std::string& path, const std::vector<Mask>& rows) {
    WriteFileAtomically(path, WheelCsv(rows));
}

}  // namespace zw::wheel
