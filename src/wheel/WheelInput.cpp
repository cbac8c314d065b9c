#include "wheel/WheelInput.h"

#include <cctype>

namespace zw::wheel {

namespace {

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// A whole number of at most three digits, or nothing.
int parseSmallNumber(const std::string& text) {
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int parseNumber(const std::string& text, const std::string& field) {
    const int value = parseSmallNumber(trimmed(text));
    if (value < 0)
        throw WheelInputError(field + ": \"" + trimmed(text) + "\" is not a number");
    if (value < 1 || value > kHighestNumber)
        throw WheelInputError(field + ": " + std::to_string(value) + " is outside 1..59");
    return value;
}

}  // namespace

Mask ParseNumberList(const std::string& text, const std::string& field) {
    Mask set = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        if (item.empty()) {
            if (text.find_first_not_of(" \t") == std::string::npos)
                break;
            throw WheelInputError(field + ": an empty entry in \"" + text + "\"");
        }
        int low, high;
        if (const auto dash = item.find('-'); dash != std::string::npos && dash > 0) {
            low = parseNumber(item.substr(0, dash), field);
            high = parseNumber(item.substr(dash + 1), field);
            if (high < low)
                throw WheelInputError(field + ": the range " + item + " runs backwards");
        } else {
            low = high = parseNumber(item, field);
        }
        for (int n = low; n <= high; ++n) {
            if (set & Bit(n))
                throw WheelInputError(field + ": " + std::to_string(n) + " is repeated");
            set |= Bit(n);
        }
    }
    return set;
}

Guarantee ParseGuarantee(const std::string& text) {
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t split = compact.find("if");
    std::size_t width = 2;
    if (split == std::string::npos) {
        split = compact.find('/');
        width = 1;
    }
    const int t = split == std::string::npos ? -1 : parseSmallNumber(compact.substr(0, split));
    const int p = split == std::string::npos ? -1 : parseSmallNumber(compact.substr(split + width));
    if (t < 0 || p < 0)
        throw WheelInputError("guarantee: \"" + text + "\" is not of the form TifP, as 3if4");
    if (p > kRowSize)
        throw WheelInputError("guarantee: p = " + std::to_string(p) +
                              " is more than the six numbers drawn");
    if (t < 2)
        throw WheelInputError("guarantee: t = " + std::to_string(t) + " is less than 2");
    if (t > p)
        throw WheelInputError("guarantee: t = " + std::to_string(t) +
                              " is more than p = " + std::to_string(p));
    return {t, p};
}

WheelTask MakeWheelTask(Mask pool, Guarantee guarantee, Mask keys) {
    if ((pool & ~kAllNumbers) || (keys & ~kAllNumbers))
        throw WheelInputError("pool: numbers must lie in 1..59");
    if (Count(pool) < kRowSize)
        throw WheelInputError("pool: " + std::to_string(Count(pool)) +
                              " numbers; a pool needs at least 6");
    if (guarantee.p > kRowSize || guarantee.t < 2 || guarantee.t > guarantee.p)
        throw WheelInputError("guarantee: " + GuaranteeText(guarantee) + " is not possible");
    if (const Mask outside = keys & ~pool)
        throw WheelInputError("keys: " + NumbersText(outside, ", ") + " not in the pool");
    WheelTask task{pool, guarantee, keys};
    if (task.freeSlots() < guarantee.t)
        throw WheelInputError("keys: too many key numbers (" + std::to_string(Count(keys)) +
                              "): a row keeps room for " + std::to_string(task.freeSlots()) +
                              " further numbers, the guarantee needs " +
                              std::to_string(guarantee.t));
    if (Count(task.rest()) < guarantee.p)
        throw WheelInputError("keys: too many key numbers (" + std::to_string(Count(keys)) +
                              "): the pool keeps " + std::to_string(Count(task.rest())) +
                              " other numbers, the guarantee speaks of " +
                              std::to_string(guarantee.p));
    return task;
}

WheelTask ParseWheelTask(const std::string& pool, const std::string& guarantee,
                         const std::string& keys) {
    const Mask poolSet = ParseNumberList(pool, "pool");
    const Guarantee g = ParseGuarantee(guarantee);
    return MakeWheelTask(poolSet, g, ParseNumberList(keys, "keys"));
}

std::string GuaranteeText(Guarantee guarantee) {
    return std::to_string(guarantee.t) + " if " + std::to_string(guarantee.p);
}

}  // namespace zw::wheel
