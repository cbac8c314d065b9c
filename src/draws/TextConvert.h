#pragma once
// The one conversion from text to number used everywhere, and number-to-text in the program's
// formats (decimal comma).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// Optional leading blanks, an optional sign, decimal digits and nothing after them, within
// 32 bits. Anything else (empty, letters, trailing blanks, hex forms) gives nullopt.
std::optional<std::int32_t> StrToIntPlain(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (180.5 -> 180, 181.5 -> 182).
long long RoundHalfEven(double value);

// Fixed-point text with a decimal point, e.g. FormatFixed(0.5, 2) == "0.50".
std::string FormatFixed(double value, int decimals);
// Fixed-point text with a decimal comma, e.g. FormatDecimal(0.5, 2) == "0,50".
std::string FormatDecimal(double value, int decimals);

std::string_view TrimBlanks(std::string_view text);
// Trims blanks and control characters at both ends.
std::string_view TrimControl(std::string_view text);

}  // namespace zw
