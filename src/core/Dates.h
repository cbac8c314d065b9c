#pragma once
// Dates are days since 30.12.1899 (day 0) as doubles; weekdays run 1 = Sunday .. 7 = Saturday.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

constexpr double kEarliestPickerDate = 34657;  // 19.11.1994, the first draw of the game

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

double DateFromCivil(int year, int month, int day);
CivilDate CivilFromDate(double date);  // the whole-day part
bool IsValidCivil(int year, int month, int day);

// 1 = Sunday, 2 = Monday, ..., 4 = Wednesday, ..., 7 = Saturday.
int Wochentag(double date);

// Process-wide text formats: dd.mm.yyyy dates, decimal comma, and the user's day names.
struct DayNames {
    std::array<std::string, 7> shortNames;  // index 0 = Sunday
    std::array<std::string, 7> longNames;
    static DayNames german();
    static DayNames english();
    static DayNames fromEnvironment();  // from LC_ALL / LC_TIME / LANG; German unless English
};

void SetDayNames(const DayNames& names);
const DayNames& CurrentDayNames();

std::string FormatDate(double date);          // "dd.mm.yyyy"
std::string FormatIsoDate(double date);       // "yyyy-mm-dd"
std::string FormatShortDayDate(double date);  // "DDD dd.mm.yy"
std::string FormatLongDayDate(double date);   // "DDDD dd.mm.yy"

// "dd.mm.yyyy" (the short date format; also d.m.yyyy), or nullopt.
std::optional<double> ParseDate(std::string_view text);
// "yyyy-mm-dd" or "dd.mm.yyyy", as the command line and imports accept.
std::optional<double> ParseIsoOrGermanDate(std::string_view text);

}  // namespace zw
