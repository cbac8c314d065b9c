#pragma once
// Values put into a text with numbered places: "%1 von %2".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// Puts the values in for %1, %2 ... %9, in one pass: a value that itself holds "%2" stays as it
// is. A number without a value is left in place.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);
std::string FillInAll(std::string_view text, const std::vector<std::string>& values);

}  // namespace zw
