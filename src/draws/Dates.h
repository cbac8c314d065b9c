#pragma once
// Dates are days since 30.12.1899 (day 0) as doubles; weekdays run 1 = Sunday .. 7 = Saturday.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

constexpr double kEarliestPickerDate = 34657;  // 19.11.1994, the first draw of the game
// The days the date pickers can show at all: 01.01.0001 to 31.12.9999.
constexpr double kFirstRepresentableDate = -693593;
constexpr double kLastRepresentableDate = 2958465;

// A finite day number within the representable days. Files and settings may hold any double
// (NaN, infinities, 1e300); every conversion below takes them without undefined behaviour.
bool IsRepresentableDate(double date);

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

double DateFromCivil(int year, int month, int day);
// The whole-day part; a date that is not representable gives year, month and day 0.
CivilDate CivilFromDate(double date);
bool IsValidCivil(int year, int month, int day);

// 1 = Sunday, 2 = Monday, ..., 4 = Wednesday, ..., 7 = Saturday; a date that is not
// representable counts as a Sunday.
int Wochentag(double date);
// The draw day after a Sunday or Wednesday (+3) or a Saturday (+4); any other day unchanged.
double NaechsterZiehungstag(double date);

// Process-wide text formats: dd.mm.yyyy dates, decimal comma, and the user's day names.
struct DayNames {
    std::array<std::string, 7> shortNames;  // index 0 = Sunday
    std::array<std::string, 7> longNames;
    static DayNames german();
    static DayNames english();
    static DayNames fromEnvironment();  // from LC_ALL / LC_TIME / LANG; German unless English
};

// The day names of the context in force (draws/DrawContext.h).
void SetDayNames(const DayNames& names);
const DayNames& CurrentDayNames();

// A date that is not representable is written with "?" for its digits.
std::string FormatDate(double date);          // "dd.mm.yyyy"
std::string FormatIsoDate(double date);       // "yyyy-mm-dd"
std::string FormatShortDayDate(double date);  // "DDD dd.mm.yy"
std::string FormatLongDayDate(double date);   // "DDDD dd.mm.yy"

// "dd.mm.yyyy" (the short date format; also d.m.yyyy), or nullopt.
std::optional<double> ParseDate(std::string_view text);
// "yyyy-mm-dd" or "dd.mm.yyyy", as the command line and imports accept.
std::optional<double> ParseIsoOrGermanDate(std::string_view text);

}  // namespace zw
