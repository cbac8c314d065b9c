#pragma once
// The update service's reply to a draw request: lines "n,b1,b2,b3,b4,b5,b6,bonus;..." with
// anything after the ";" that ends the bonus ignored.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

struct ReplyDraw {
    std::array<std::uint8_t, 6> numbers{};  // in the order of the line
    std::uint8_t bonus = 0;
};

struct ReplyLine {
    std::optional<ReplyDraw> draw;  // empty: the line cannot be read
    std::string unreadable;         // then: the line from the unreadable field to its end
};

// Reads one line. A field is unreadable when its separator ("," after the leading field and
// the six numbers, ";" after the bonus) is missing, when it is not a whole number, when its
// number lies outside 1..59, or when it repeats a number of the line before it.
ReplyLine ParseReplyLine(std::string_view line);

// The lines of a reply body (CR LF, LF or CR), leaving out lines that are empty or blank.
std::vector<std::string_view> ReplyLines(std::string_view body);

}  // namespace zw
