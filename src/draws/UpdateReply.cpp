/*
 * Splits the update service's reply body into non-blank lines. Each line is parsed into a draw of
 * six numbers and a bonus, or else into the text from the point where it stopped being readable.
 */
#include "draws/UpdateReply.h"

#include <algorithm>

#include "draws/TextConvert.h"

namespace zw {

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 59;

}  // namespace

ReplyLine ParseReplyLine(std::string_view line) {
    ReplyLine result;
    const auto unreadable = [&result](std::string_view from) {
        result.unreadable = std::string(from);
        return result;
    };
    const auto leadingEnd = line.find(',');
    // The leading field before the first comma is skipped without being read.
    if (leadingEnd == std::string_view::npos)
        return unreadable(line);
    std::string_view rest = line.substr(leadingEnd + 1);

    ReplyDraw draw;
    std::array<bool, kHighest + 1> seen{};
    for (int field = 0; field < 7; ++field) {
        const char separator = field < 6 ? ',' : ';';
        const auto end = rest.find(separator);
        if (end == std::string_view::npos)
            return unreadable(rest);
        // A number outside the game or twice in one draw would be stored as a corrupt draw.
        const auto number = StrToIntPlain(rest.substr(0, end));
        // The range checks come before seen[*number], so the index stays within 1..59, and the
        // bonus is also checked against the six numbers. "9,1,2,3,4,5,5,7;" stops at the second 5
        // and keeps "5,7;".
        if (!number || *number < kLowest || *number > kHighest || seen[*number])
            return unreadable(rest);
        seen[*number] = true;
        const auto value = static_cast<std::uint8_t>(*number);
        if (field < 6)
            draw.numbers[field] = value;
        else
            draw.bonus = value;
        rest.remove_prefix(end + 1);
    }
    result.draw = draw;
    return result;
}

std::vector<std::string_view> ReplyLines(std::string_view body) {
    std::vector<std::string_view> lines;
    while (!body.empty()) {
        const auto end = body.find_first_of("\r\n");
        const std::string_view line = body.substr(0, end);
        if (!TrimControl(line).empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        // CR LF counts as one break. The lines kept are views into body and keep their own blanks.
        const std::size_t breakLength = body.substr(end, 2) == "\r\n" ? 2 : 1;
        body.remove_prefix(end + breakLength);
    }
    return lines;
}

}  // namespace zw
