#pragma once
// Numbers in the texts of the window and the command line, written as the chosen language writes
// them: "94.5" in English, "94,5" in the other languages of the menu.
#include <optional>
#include <string>
#include <string_view>

#include "form/Form1.h"

namespace zw {

// The decimal separator of the language with this menu number (Sprache).
char DecimalSeparatorOf(int language);

// How French separates groups of thousands: "45 057 474" with a space that never breaks the number
// over two lines.
inline constexpr const char* kNarrowNoBreakSpace = "\u202F";

// The separator of thousands: "," in English, the narrow no-break space in French, "." in the
// other languages of the menu.
std::string GroupSeparatorOf(int language);

// Fixed-point text with the form's separators, e.g. "0,50" or "1.234,50" in German.
std::string LocalFixed(const TForm1& form, double value, int decimals);

// A ratio with the digits that mean something: whole and grouped from 100 on ("45.057.474"),
// below that at most two decimals and no zeros that say nothing ("2,5", "1").
std::string LocalRatio(const TForm1& form, double value);

// A share (0..1) as a percentage without the sign: "100" only for the whole, never for a share
// below it ("99,99996"), three significant digits below one per cent ("0,0123"), no trailing
// zeros ("12,5", "50").
std::string LocalPercent(const TForm1& form, double share);

// A small count or expectation with three significant digits and no exponent ("0,000000266",
// "1,17", "12"), with the form's decimal separator.
std::string LocalSignificant(const TForm1& form, double value);

// A whole amount with the form's grouping of thousands: "58.000.000" in German,
// "58,000,000" in English.
std::string LocalWhole(const TForm1& form, double value);

// A number typed in the form's language: digits, thousands grouped by the separator that is not
// the decimal one ("58.000.000" or "58000000" in German), and decimals after the decimal
// separator. Blanks around and between the groups are allowed. Anything else gives nothing.
std::optional<double> ParseLocalNumber(const TForm1& form, std::string_view text);

}  // namespace zw
