#include "odds/RowsText.h"

#include <charconv>

namespace zw::odds {

namespace {

bool separator(char c) {
    return c == ',' || c == ';' || c == '\t' || c == '\r' || c == ' ' || c == '\f' || c == '\v';
}

RowLine readLine(std::string_view line, int number) {
    RowLine result;
    result.line = number;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < line.size();) {
        if (separator(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !separator(line[end]))
            ++end;
        const std::string_view field = line.substr(i, end - i);
        i = end;
        int value = 0;
        const auto [stop, error] =
            std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || stop != field.data() + field.size()) {
            result.fault = RowFault{RowFault::Kind::NotANumber, 0, std::string(field)};
            return result;
        }
        numbers.push_back(value);
    }
    result.fault = FaultOfRow(numbers);
    if (!result.fault)
        result.row = lotto::MaskOf(numbers);
    return result;
}

}  // namespace

std::vector<RowLine> ReadRowLines(std::string_view text) {
    std::vector<RowLine> lines;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const std::size_t first = line.find_first_not_of(",;\t\r \f\v");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        lines.push_back(readLine(line, number));
    }
    return lines;
}

}  // namespace zw::odds
