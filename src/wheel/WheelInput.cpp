/*
 * Turns the text of the pool, the guarantee and the key numbers into a WheelTask, or throws
 * WheelInputError whose fault names the field, the kind and the values a message needs.
 * ParseWheelTask reads the pool, then the guarantee, then the keys, so the first fault in that
 * order is the one reported. MakeWheelTask then checks them together: pool and guarantee on their
 * own, then keys inside the pool, then room for t and enough other numbers for p.
 */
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
    // More than three digits are refused before any arithmetic, so the value is at most 999.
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

using Kind = WheelInputFault::Kind;

[[noreturn]] void refuse(Kind kind, WheelField field, std::string text = {}, int value = 0,
                         int other = 0, Guarantee guarantee = {}, Mask numbers = 0) {
    throw WheelInputError(WheelInputFault{kind, field, std::move(text), value, other, guarantee.t,
                                          guarantee.p, numbers});
}

// "0" is a number and is refused as out of range with value 0; "x" is refused as not a number,
// with its trimmed text.
int parseNumber(const std::string& text, WheelField field) {
    const int value = parseSmallNumber(trimmed(text));
    if (value < 0)
        refuse(Kind::NotANumber, field, trimmed(text));
    if (value < 1 || value > kHighestNumber)
        refuse(Kind::OutOfRange, field, {}, value);
    return value;
}

}  // namespace

Mask ParseNumberList(const std::string& text, WheelField field) {
    Mask set = 0;
    std::size_t start = 0;
    // The bound includes the size so that an item after a last comma is still read: "1,2," yields
    // an empty third item and EmptyEntry. Without a comma, start moves past the size and the loop
    // ends.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        if (item.empty()) {
            // Text of only spaces and tabs gives an empty set rather than a fault.
            if (text.find_first_not_of(" \t") == std::string::npos)
                break;
            refuse(Kind::EmptyEntry, field, text);
        }
        int low, high;
        // A dash at the start is not a range: "-5" goes whole to parseNumber and is refused as not
        // a number. "3-7" gives 3 to 7, "7-3" is backwards, and "3-" fails on its empty upper
        // part.
        if (const auto dash = item.find('-'); dash != std::string::npos && dash > 0) {
            low = parseNumber(item.substr(0, dash), field);
            high = parseNumber(item.substr(dash + 1), field);
            if (high < low)
                refuse(Kind::RangeBackwards, field, item);
        } else {
            low = high = parseNumber(item, field);
        }
        for (int n = low; n <= high; ++n) {
            // Overlapping items are refused at their first shared number: "1-5,3" reports 3.
            if (set & Bit(n))
                refuse(Kind::Repeated, field, {}, n);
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
    // Spaces are gone and letters lowered, so "3 IF 6" becomes "3if6", split at 1 with width 2: t
    // 3, p 6. Without "if", "3/6" splits at the slash instead.
    std::size_t split = compact.find("if");
    std::size_t width = 2;
    if (split == std::string::npos) {
        split = compact.find('/');
        width = 1;
    }
    const int t = split == std::string::npos ? -1 : parseSmallNumber(compact.substr(0, split));
    const int p = split == std::string::npos ? -1 : parseSmallNumber(compact.substr(split + width));
    const WheelField field = WheelField::Guarantee;
    if (t < 0 || p < 0)
        refuse(Kind::NotAGuarantee, field, text);
    // p above six is checked before t, so "1 if 7" reports PAboveSix.
    if (p > kRowSize)
        refuse(Kind::PAboveSix, field, {}, t, p);
    if (t < 2)
        refuse(Kind::TBelowTwo, field, {}, t, p);
    if (t > p)
        refuse(Kind::TAboveP, field, {}, t, p);
    return {t, p};
}

void CheckPool(Mask pool) {
    if (pool & ~kAllNumbers)
        refuse(Kind::PoolOutsideGame, WheelField::Pool);
    if (Count(pool) < kRowSize)
        refuse(Kind::PoolTooSmall, WheelField::Pool, {}, Count(pool));
}

void CheckGuarantee(Guarantee guarantee) {
    // The same rules as ParseGuarantee for a Guarantee given directly, reported as one kind.
    if (guarantee.p > kRowSize || guarantee.t < 2 || guarantee.t > guarantee.p)
        refuse(Kind::ImpossibleGuarantee, WheelField::Guarantee, {}, guarantee.t, guarantee.p);
}

WheelTask MakeWheelTask(Mask pool, Guarantee guarantee, Mask keys) {
    if (keys & ~kAllNumbers)
        refuse(Kind::PoolOutsideGame, WheelField::Pool);
    CheckPool(pool);
    CheckGuarantee(guarantee);
    if (const Mask outside = keys & ~pool)
        refuse(Kind::KeysOutsidePool, WheelField::Keys, {}, 0, 0, {}, outside);
    WheelTask task{pool, guarantee, keys};
    // The fault carries the key count and freeSlots beside the guarantee.
    if (task.freeSlots() < guarantee.t)
        refuse(Kind::NoRoomForT, WheelField::Keys, {}, Count(keys), task.freeSlots(), guarantee);
    if (Count(task.rest()) < guarantee.p)
        refuse(Kind::NoRestForP, WheelField::Keys, {}, Count(keys), Count(task.rest()), guarantee);
    return task;
}

WheelTask ParseWheelTask(const std::string& pool, const std::string& guarantee,
                         const std::string& keys) {
    const Mask poolSet = ParseNumberList(pool, WheelField::Pool);
    const Guarantee g = ParseGuarantee(guarantee);
    return MakeWheelTask(poolSet, g, ParseNumberList(keys, WheelField::Keys));
}

}  // namespace zw::wheel
