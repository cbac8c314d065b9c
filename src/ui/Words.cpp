/*
 * Turns the form's language into words and number formats. Text and Fill look texts up through the
 * status texts. The separators come from the language's code in kLanguages. Fixed, Ratio, Percent,
 * Significant and Whole all build on FormatFixed's dot-decimal text: they group the integer digits
 * and put the language's decimal separator in place of the dot. ParseNumber works the other way
 * round: it accepts grouped digits with optional decimals, rebuilds a dot-decimal string and reads
 * it with from_chars. Every call reads m_form.Sprache afresh.
 */
#include "ui/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "draws/TextConvert.h"
#include "form/Form1.h"
#include "form/StatusTexts.h"
#include "ui/Localisation.h"

namespace zw {

std::string Words::Text(const std::string& german) const {
    return StatusText(m_form, german);
}

// The translated text is filled, so the placeholders must exist in each language's version.
std::string Words::Fill(const std::string& german, const std::vector<std::string>& values) const {
    return FillInAll(Text(german), values);
}

// Only the code "en" gives '.'; a menu number missing from kLanguages falls back to ','.
char Words::DecimalSeparatorOf(int language) {
    for (const Language& known : kLanguages)
        if (known.number == language)
            return std::string_view(known.code) == "en" ? '.' : ',';
    return ',';
}

// Outside French, the group separator is the opposite of the decimal one, so an unknown language
// gets '.'.
std::string Words::GroupSeparatorOf(int language) {
    for (const Language& known : kLanguages)
        if (known.number == language && std::string_view(known.code) == "fr")
            return kNarrowNoBreakSpace;
    return DecimalSeparatorOf(language) == ',' ? "." : ",";
}

char Words::DecimalSeparator() const {
    return DecimalSeparatorOf(m_form.Sprache);
}

namespace {

// "1234567" -> "1.234.567" with the group separator; a leading minus stays in front.
std::string grouped(const std::string& digits, std::string_view group) {
    std::string text;
    // Skipping a leading minus keeps a separator from following it: "-1234" has size 5, and the
    // separator goes before i=2, giving "-1.234".
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > first && (digits.size() - i) % 3 == 0)
            text += group;
        text += digits[i];
    }
    return text;
}

// "2,50" -> "2,5", "1,00" -> "1": zeros after the decimal separator mean nothing.
std::string withoutTrailingZeros(std::string text, char decimal) {
    // Without a decimal separator the zeros are integer digits: "100" must stay "100".
    if (text.find(decimal) == std::string::npos)
        return text;
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with(decimal))
        text.pop_back();
    return text;
}

}  // namespace

std::string Words::Fixed(double value, int decimals) const {
    // With plain "1234.50", German gives "1.234" plus "," plus "50"; substr(0, npos) takes the
    // whole text when there is no point.
    const std::string plain = FormatFixed(value, decimals);
    const std::size_t point = plain.find('.');
    std::string text = grouped(plain.substr(0, point), GroupSeparatorOf(m_form.Sprache));
    if (point != std::string::npos)
        text += DecimalSeparator() + plain.substr(point + 1);
    return text;
}

std::string Words::Ratio(double value) const {
    // NaN and infinities show as "0".
    if (!std::isfinite(value))
        return Fixed(0, 0);
    if (value >= 100)
        return Whole(std::round(value));
    return withoutTrailingZeros(Fixed(value, 2), DecimalSeparator());
}

std::string Words::Percent(double share) const {
    const double percent = share * 100;
    // The negated test also sends NaN to "0".
    if (!(percent > 0))
        return "0";
    if (percent >= 100)
        return "100";
    const char decimal = DecimalSeparator();
    if (percent < 1)
        return withoutTrailingZeros(Significant(percent), decimal);
    // Never "100" for a share below one: as many decimals as it takes to show the gap.
    int decimals = 2;
    // For share 0.9999996, percent 99.99996 rounds to 100 at 2, 3 and 4 decimals and stops at 5,
    // giving "99,99996"; at most 9 decimals.
    while (decimals < 9 &&
           std::round(percent * std::pow(10.0, decimals)) >= 100 * std::pow(10.0, decimals))
        ++decimals;
    return withoutTrailingZeros(Fixed(percent, decimals), decimal);
}

std::string Words::Significant(double value) const {
    if (value <= 0 || !std::isfinite(value))
        return Fixed(value, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    // With 2 − floor(log10) decimals, three significant digits show: 1.17 gives 2 decimals, and
    // 0.000000266 (floor −7) gives 9; from 1000 on, 0 decimals.
    return Fixed(value, std::clamp(2 - magnitude, 0, 12));
}

std::string Words::Whole(double value) const {
    return grouped(FormatFixed(value, 0), GroupSeparatorOf(m_form.Sprache));
}

namespace {

bool allDigits(std::string_view text) {
    // An empty string fails, so "3," with nothing after the separator gives nothing.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length of the separator of groups at the start of text: `group`, or a blank (space,
// no-break space, narrow no-break space) as anyone may type; 0 for none.
std::size_t separatorAt(std::string_view text, std::string_view group) {
    // The language's own separator is tried first; the result is a length in bytes, since the
    // blanks are multi-byte strings.
    for (const std::string_view separator :
         {group, std::string_view(" "), std::string_view("\u00A0"),
          std::string_view(kNarrowNoBreakSpace)})
        if (text.starts_with(separator))
            return separator.size();
    return 0;
}

// "58000000", or groups of three after the first: "58.000.000", "58 000 000".
std::optional<std::string> wholeDigits(std::string_view text, std::string_view group) {
    if (allDigits(text))
        return std::string(text);
    std::string digits;
    std::size_t part = 0;  // digits since the last separator
    bool first = true;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
            ++part;
            continue;
        }
        const std::size_t separator = separatorAt(text.substr(i), group);
        // This refuses an unknown character (a minus sign included, so negatives fail), a leading
        // separator or two in a row, a first group over three digits, and any later group not of
        // exactly three.
        if (separator == 0 || part == 0 || (first ? part > 3 : part != 3))
            return std::nullopt;
        first = false;
        part = 0;
        i += separator;
    }
    // The last group must be complete too, so "1.23" in German and empty text give nothing.
    if (part == 0 || (first ? part > 3 : part != 3))
        return std::nullopt;
    return digits;
}

}  // namespace

std::optional<double> Words::ParseNumber(std::string_view text) const {
    const char decimal = DecimalSeparator();
    // Where the decimal separator is the comma, a dot between thousands is read as well: French
    // writes spaces today, but "20.000.000" is no other number.
    const std::string group = decimal == ',' ? "." : GroupSeparatorOf(m_form.Sprache);
    text = TrimBlanks(text);
    // A second decimal separator ends up among the decimals and fails allDigits.
    const std::size_t point = text.find(decimal);
    const auto whole = wholeDigits(text.substr(0, point), group);
    if (!whole)
        return std::nullopt;
    std::string plain = *whole;
    if (point != std::string_view::npos) {
        const std::string_view decimals = text.substr(point + 1);
        if (!allDigits(decimals))
            return std::nullopt;
        // from_chars always reads '.', whatever the language.
        plain += '.';
        plain += decimals;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // This rejects overflow, text left unread and infinite results.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zw
