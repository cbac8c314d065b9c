// The rows of "odds --rows" and of tip files on the page "Systeme": every line that is not
// skipped is a row or a fault, and both agree with a plain reading through the streams: the
// same lines, the same rows, and a fault exactly where the plain reading finds no row.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "odds/RowsText.h"

namespace {

struct PlainLine {
    int line;
    std::uint64_t row;  // 0 for a fault
};

std::vector<PlainLine> plainReading(const std::string& text) {
    std::vector<PlainLine> result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        for (char& c : line)
            if (c == ',' || c == ';' || c == '\t' || c == '\r')
                c = ' ';
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        if (fields.empty() || fields.front().front() == '#')
            continue;
        std::uint64_t row = 0;
        bool fault = fields.size() != 6;
        for (const std::string& field : fields) {
            // Digits only; leading zeros say nothing.
            const bool digits =
                !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
            const std::string significant =
                digits ? field.substr(std::min(field.find_first_not_of('0'), field.size())) : "";
            const int value =
                !significant.empty() && significant.size() <= 2 ? std::stoi(significant) : 0;
            if (value < 1 || value > 59 || (row & (std::uint64_t{1} << value)))
                fault = true;
            else
                row |= std::uint64_t{1} << value;
        }
        result.push_back({number, fault ? 0 : row});
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<zw::odds::RowLine> lines = zw::odds::ReadRowLines(text);
    const std::vector<PlainLine> plain = plainReading(text);
    if (lines.size() != plain.size())
        std::abort();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].line != plain[i].line || lines[i].fault.has_value() == (plain[i].row != 0))
            std::abort();
        if (!lines[i].fault && lines[i].row != plain[i].row)
            std::abort();
    }
    return 0;
}
