/*
 * Conversions between masks and number lists, and an exact binomial coefficient.
 */
#include "lotto/Numbers.h"

namespace zw::lotto {

Mask MaskOf(std::span<const int> numbers) {
    Mask set = 0;
    for (const int n : numbers)
        set |= Bit(n);
    return set;
}

std::vector<int> NumbersOf(Mask set) {
    std::vector<int> numbers;
    // set &= set - 1 drops the lowest bit, so the numbers come out ascending.
    for (; set; set &= set - 1)
        numbers.push_back(Lowest(set));
    return numbers;
}

std::string NumbersText(Mask set, const char* separator) {
    std::string text;
    for (const int n : NumbersOf(set)) {
        if (!text.empty())
            text += separator;
        text += std::to_string(n);
    }
    return text;
}

std::uint64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    if (k > n - k)
        k = n - k;
    std::uint64_t result = 1;
    // Multiplying before dividing keeps every step whole: for Binomial(5, 2), 1*4/1 = 4, then
    // 4*5/2 = 10.
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return result;
}

}  // namespace zw::lotto
