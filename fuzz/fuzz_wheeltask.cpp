// The wheel task as typed (--pool, --guarantee, --keys, and the fields of the page "Systeme"):
// the input holds the three texts separated by newlines. Any text either gives a task or a
// WheelInputError, and a task agrees with a plain reading: the same pool, guarantee and keys,
// 2 <= t <= p <= 6, the keys inside the pool and room for the guarantee beside them.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "wheel/WheelInput.h"

namespace {

using zw::wheel::Mask;

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

std::optional<int> plainNumber(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// Comma-separated numbers and ranges "a-b", blanks around them allowed; nothing for a fault.
std::optional<Mask> plainList(const std::string& text) {
    if (withoutBlanks(text).empty())
        return Mask{0};
    Mask set = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string item =
            text.substr(start, comma == std::string::npos ? text.npos : comma - start);
        // Blanks only at the ends of an item or around the dash of a range.
        const std::size_t dash = item.find('-', item.find_first_not_of(" \t\n\v\f\r") + 1);
        auto trim = [](const std::string& s) {
            const auto b = s.find_first_not_of(" \t\n\v\f\r");
            const auto e = s.find_last_not_of(" \t\n\v\f\r");
            return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        const auto low = plainNumber(trim(dash == std::string::npos ? item : item.substr(0, dash)));
        const auto high =
            dash == std::string::npos ? low : plainNumber(trim(item.substr(dash + 1)));
        if (!low || !high || *low < 1 || *high > 59 || *high < *low)
            return std::nullopt;
        for (int n = *low; n <= *high; ++n) {
            if (set & (Mask{1} << n))
                return std::nullopt;
            set |= Mask{1} << n;
        }
        if (comma == std::string::npos)
            return set;
        start = comma + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\n');
    const std::size_t second = first == std::string::npos ? first : input.find('\n', first + 1);
    if (second == std::string::npos)
        return 0;
    const std::string pool = input.substr(0, first);
    const std::string guarantee = input.substr(first + 1, second - first - 1);
    const std::string keys = input.substr(second + 1);
    zw::wheel::WheelTask task;
    try {
        task = zw::wheel::ParseWheelTask(pool, guarantee, keys);
    } catch (const zw::wheel::WheelInputError&) {
        return 0;
    }
    const auto plainPool = plainList(pool);
    const auto plainKeys = plainList(keys);
    if (!plainPool || !plainKeys || task.pool != *plainPool || task.keys != *plainKeys)
        std::abort();
    std::string compact = withoutBlanks(guarantee);
    for (char& c : compact)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t split =
        compact.find("if") != std::string::npos ? compact.find("if") : compact.find('/');
    const std::size_t width = compact.find("if") != std::string::npos ? 2 : 1;
    if (split == std::string::npos)
        std::abort();
    const auto t = plainNumber(compact.substr(0, split));
    const auto p = plainNumber(compact.substr(split + width));
    if (!t || !p || task.guarantee.t != *t || task.guarantee.p != *p)
        std::abort();
    if (task.guarantee.t < 2 || task.guarantee.t > task.guarantee.p || task.guarantee.p > 6 ||
        (task.keys & ~task.pool) != 0 || std::popcount(task.pool) < 6 ||
        task.freeSlots() < task.guarantee.t || std::popcount(task.rest()) < task.guarantee.p)
        std::abort();
    return 0;
}
