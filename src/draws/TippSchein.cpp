/*
 * Holds the fixed table of the tip sheet's widget numbers, and maps between field names, rows and
 * columns by searching that table.
 */
#include "draws/TippSchein.h"

#include "draws/TextConvert.h"

namespace zw {

const std::array<TippRow, kTippRows> kTippSchein = {{
    {{1, 2, 3, 4, 5, 6}, 28, 1, 22, 36},
    {{7, 8, 9, 10, 11, 12}, 30, 2, 23, 37},
    {{13, 14, 15, 16, 17, 18}, 31, 3, 24, 38},
    {{19, 20, 21, 22, 23, 24}, 32, 4, 25, 39},
    {{25, 26, 27, 28, 29, 30}, 33, 5, 26, 40},
    {{31, 32, 33, 34, 35, 36}, 34, 6, 27, 41},
    {{43, 44, 45, 46, 47, 48}, 46, 7, 45, 49},
    {{49, 50, 51, 52, 53, 54}, 48, 8, 47, 50},
    {{56, 57, 58, 59, 60, 61}, 62, 9, 65, 67},
    {{62, 63, 64, 65, 66, 67}, 61, 10, 66, 68},
    {{68, 69, 70, 71, 72, 73}, 63, 11, 69, 71},
    {{74, 75, 76, 77, 78, 79}, 64, 12, 70, 72},
}};

std::string FieldName(int editNumber) {
    return "Edit" + std::to_string(editNumber);
}

std::optional<std::pair<int, int>> TipFieldPosition(std::string_view name) {
    if (!name.starts_with("Edit"))
        return std::nullopt;
    const auto number = StrToIntPlain(name.substr(4));
    // An empty rest fails StrToIntPlain first, so front() is only reached on a non-empty view. The
    // blank and sign checks reject names such as "Edit 7" or "Edit+7", which StrToIntPlain would
    // accept.
    if (!number || name.substr(4).front() == ' ' || name.substr(4).front() == '+')
        return std::nullopt;
    for (int r = 0; r < kTippRows; ++r)
        for (int c = 0; c < 6; ++c)
            if (kTippSchein[r].fields[c] == *number)
                return std::pair{r, c};
    return std::nullopt;
}

bool IsTipField(std::string_view name) {
    return TipFieldPosition(name).has_value();
}

std::string NormaliseTipField(std::string_view text) {
    const auto value = StrToIntPlain(text);
    // " 5" and "+5" become "5", while "5 ", "0" and "60" become empty.
    if (!value || *value < 1 || *value > 59)
        return {};
    return std::to_string(*value);
}

}  // namespace zw
