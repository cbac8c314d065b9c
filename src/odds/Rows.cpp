#include "odds/Rows.h"

namespace zw::odds {

std::vector<int> NumbersOf(RowMask mask) {
    std::vector<int> numbers;
    while (mask != 0) {
        numbers.push_back(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return numbers;
}

std::optional<std::string> RowFault(std::span<const int> numbers) {
    if (numbers.size() != kNumbersPerRow)
        return std::to_string(numbers.size()) + " statt sechs Zahlen";
    RowMask seen = 0;
    for (const int n : numbers) {
        if (n < 1 || n > kHighestNumber)
            return std::to_string(n) + " ist keine Zahl von 1 bis 59";
        if (seen & NumberBit(n))
            return std::to_string(n) + " doppelt";
        seen |= NumberBit(n);
    }
    return std::nullopt;
}

RowMask MakeRow(std::span<const int> numbers) {
    RowMask row = 0;
    for (const int n : numbers)
        row |= NumberBit(n);
    return row;
}

std::string RowText(RowMask row) {
    std::string text;
    for (const int n : NumbersOf(row)) {
        if (!text.empty())
            text += '-';
        text += std::to_string(n);
    }
    return text;
}

}  // namespace zw::odds
