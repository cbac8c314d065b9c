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

// Fixed-point text with the form's decimal separator, e.g. "0,50" in German.
std::string LocalFixed(const TForm1& form, double value, int decimals);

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
