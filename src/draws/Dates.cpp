/*
 * Converts between day numbers counted from 30.12.1899 and calendar dates, weekdays and text. Day
 * numbers are turned into days since 1970 with daysFromCivil and civilFromDays, shifted by
 * kEpochOffset. Formatting and Wochentag first check IsRepresentableDate and fall back to fixed
 * placeholders. Parsing splits the text on dots or dashes, reads each part with parseNumber and
 * checks it with IsValidCivil before converting.
 */
#include "draws/Dates.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "draws/TextConvert.h"

namespace zw {

namespace {

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March, so the leap day ends the year: January and February belong to the
    // year before.
    y -= m <= 2;
    // Floor division for negative years keeps the era correct before year 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: (153*mp+2)/5 gives the month starts 0, 31, 61 and so on from
    // March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Constant-initialised: other files compute dates while the program starts.
constexpr long long kEpochOffset = daysFromCivil(1899, 12, 30);

std::optional<int> parseNumber(std::string_view text) {
    // At most four digits are read, so the value stays below 10000 and cannot overflow.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<double> fromParts(std::optional<int> y, std::optional<int> m, std::optional<int> d) {
    if (!y || !m || !d || !IsValidCivil(*y, *m, *d))
        return std::nullopt;
    return DateFromCivil(*y, *m, *d);
}

}  // namespace

double DateFromCivil(int year, int month, int day) {
    // The offset is -25569, so 01.01.1970 gives day 25569 and 30.12.1899 gives day 0.
    return static_cast<double>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochOffset);
}

bool IsRepresentableDate(double date) {
    // The upper bound excludes only last+1, so any time on 31.12.9999 passes; NaN fails the
    // isfinite test.
    return std::isfinite(date) && date >= kFirstRepresentableDate &&
           date < kLastRepresentableDate + 1;
}

CivilDate CivilFromDate(double date) {
    if (!IsRepresentableDate(date))
        return {0, 0, 0};
    // Uses floor, not truncation: -0.25 lies on day -1, which is 29.12.1899.
    return civilFromDays(static_cast<long long>(std::floor(date)) + kEpochOffset);
}

bool IsValidCivil(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = month == 2 && leap ? 29 : lengths[month - 1];
    return day <= length;
}

int Wochentag(double date) {
    // Day 0 was a Saturday.
    if (!IsRepresentableDate(date))
        return 1;
    const long long day = static_cast<long long>(std::floor(date));
    // Day 0 gives (0+13)%7+1 = 7, Saturday; adding 7 before the last modulo keeps a negative
    // remainder from going negative.
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

DayNames DayNames::german() {
    return {{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
            {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}};
}

DayNames DayNames::english() {
    return {{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
            {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
}

DayNames DayNames::fromEnvironment() {
    // The first variable that is set and not empty decides; any value not starting with "en", "C"
    // among them, gives German.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale(value);
            if (locale.starts_with("en"))
                return english();
            return german();
        }
    }
    return german();
}

std::string FormatDate(double date) {
    if (!IsRepresentableDate(date))
        return "??.??.????";
    const CivilDate c = CivilFromDate(date);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", c.day, c.month, c.year);
    return buffer;
}

std::string FormatIsoDate(double date) {
    if (!IsRepresentableDate(date))
        return "\?\?\?\?-\?\?-\?\?";
    const CivilDate c = CivilFromDate(date);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buffer;
}

static std::string shortDatePart(double date) {
    if (!IsRepresentableDate(date))
        return "??.??.??";
    const CivilDate c = CivilFromDate(date);
    char buffer[32];
    // Two-digit year: 2024 prints as 24.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", c.day, c.month, c.year % 100);
    return buffer;
}

std::string FormatShortDayDate(double date) {
    return CurrentDayNames().shortNames[Wochentag(date) - 1] + " " + shortDatePart(date);
}

std::string FormatLongDayDate(double date) {
    return CurrentDayNames().longNames[Wochentag(date) - 1] + " " + shortDatePart(date);
}

std::optional<double> ParseDate(std::string_view text) {
    text = TrimBlanks(text);
    const auto first = text.find('.');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    // The parts are day, month and year in text order, so "1.2.2020" gives 1 February 2020; the
    // text after the second dot, including any further dot, must be digits only.
    return fromParts(parseNumber(text.substr(second + 1)),
                     parseNumber(text.substr(first + 1, second - first - 1)),
                     parseNumber(text.substr(0, first)));
}

std::optional<double> ParseIsoOrGermanDate(std::string_view text) {
    text = TrimBlanks(text);
    // Only the exact form yyyy-mm-dd is taken as ISO; anything else goes to the German parser.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        return fromParts(parseNumber(text.substr(0, 4)), parseNumber(text.substr(5, 2)),
                         parseNumber(text.substr(8, 2)));
    }
    return ParseDate(text);
}

double NaechsterZiehungstag(double date) {
    // Sunday and Wednesday plus 3 reach Wednesday and Saturday; Saturday plus 4 reaches Wednesday.
    switch (Wochentag(date)) {
        case 1:
        case 4:
            return date + 3;
        case 7:
            return date + 4;
        default:
            return date;
    }
}

}  // namespace zw
