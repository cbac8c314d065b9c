#include "platform/FillIn.h"

namespace zw {

namespace {

template <typename Values>
std::string fillIn(std::string_view text, const Values& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + static_cast<std::ptrdiff_t>(n));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    return fillIn(text, values);
}

std::string FillInAll(std::string_view text, const std::vector<std::string>& values) {
    return fillIn(text, values);
}

}  // namespace zw
