#include "draws/ShownText.h"

namespace zw {

std::string ShownText(std::string_view utf8, std::size_t maxCharacters) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        if (i + length > utf8.size())
            length = utf8.size() - i;
        if (characters++ == maxCharacters) {
            out += "…";
            break;
        }
        // U+0080..U+009F are C1 controls (ESC [ of a terminal has the single CSI U+009B).
        const bool c1 =
            byte == 0xC2 && length == 2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            const auto code = c1 ? static_cast<unsigned char>(utf8[i + 1]) : byte;
            out += "\\x";
            out += hex[code >> 4];
            out += hex[code & 15];
        } else if (byte == '\\') {
            out += "\\\\";
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace zw
