#include "wheel/WheelFile.h"

#include <cctype>

namespace zw::wheel {

namespace {

bool separator(char c) {
    return c == ',' || c == ';' || c == '\t' || c == ' ' || c == '\r';
}

Mask readRow(const std::string& line, int lineNumber) {
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    Mask row = 0;
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (separator(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !separator(line[end]))
            ++end;
        const std::string item = line.substr(i, end - i);
        i = end;
        int value = 0;
        bool digits = item.size() <= 3;
        for (char c : item)
            if (std::isdigit(static_cast<unsigned char>(c)))
                value = value * 10 + (c - '0');
            else
                digits = false;
        if (!digits)
            throw WheelFileError(where + "\"" + item + "\" is not a number");
        if (value < 1 || value > kHighestNumber)
            throw WheelFileError(where + std::to_string(value) + " is outside 1..59");
        if (row & Bit(value))
            throw WheelFileError(where + std::to_string(value) + " is repeated");
        row |= Bit(value);
        ++count;
    }
    if (count != kRowSize)
        throw WheelFileError(where + std::to_string(count) + " numbers; a row needs 6");
    return row;
}

}  // namespace

std::vector<Mask> ReadWheelCsv(const std::string& text) {
    std::vector<Mask> rows;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.find_first_not_of(" \t\r;,") == std::string::npos)
            continue;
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

}  // namespace zw::wheel
