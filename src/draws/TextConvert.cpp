/*
 * Parses whole numbers strictly, and formats and trims text in the program's own forms.
 * StrToIntPlain accumulates digits in a 64-bit value and checks the 32-bit range only after the
 * sign is applied. FormatDecimal reuses FormatFixed and swaps the point for a comma. The trim
 * functions only narrow the view they are given.
 */
#include "draws/TextConvert.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zw {

std::optional<std::int32_t> StrToIntPlain(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping once the magnitude passes 2^31 keeps long digit strings from overflowing.
        // 2147483648 itself is allowed here because "-2147483648" is in range, while "2147483648"
        // fails the check below.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

long long RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    long long result = static_cast<long long>(lower);
    // 180.5 has an even floor and stays 180; -0.5 has floor -1, which is odd, and becomes 0.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

std::string FormatFixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string FormatDecimal(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view TrimControl(std::string_view text) {
    auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace zw
