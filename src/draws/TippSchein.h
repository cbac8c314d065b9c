#pragma once
// The layout of the tip sheet: twelve rows of six number fields with their row label (the lock
// switch), edit button, hits label and sum label. Fields are found through this table, never by
// arithmetic on their names.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

struct TippRow {
    std::array<int, 6> fields;  // numbers of the "Edit" fields, columns 1..6
    int rowLabel;               // "LabelN": the caption "1. Tipp" .. and the lock switch
    int editButton;             // "TippNEdit"
    int hitsLabel;
    int sumLabel;
};

constexpr int kTippRows = 12;
extern const std::array<TippRow, kTippRows> kTippSchein;

std::string FieldName(int editNumber);  // "Edit7"
// The row (0..11) and column (0..5) of a tip field name, or nullopt when it is not one.
std::optional<std::pair<int, int>> TipFieldPosition(std::string_view name);
bool IsTipField(std::string_view name);

// The field change rule: empty for a text that is not a whole number or lies outside 1..59,
// otherwise the number in plain decimal form ("07" -> "7").
std::string NormaliseTipField(std::string_view text);

}  // namespace zw
