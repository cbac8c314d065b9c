#include "draws/RichText.h"

#include <cstdint>

#include "draws/TextEncoding.h"

namespace zw {

namespace {

void appendUnicodeEscape(std::string& out, char32_t unit) {
    // RTF takes the code unit as a signed 16-bit number, followed by a '?' for old readers.
    out +=
        "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + "?";
}

void appendEscaped(std::string& out, const std::string& line) {
    for (char32_t code : CodePoints(line)) {
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code < 0x20) {
            continue;  // no other control character belongs in a paragraph
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x10000) {
            appendUnicodeEscape(out, code);
        } else {
            const char32_t rest = code - 0x10000;
            appendUnicodeEscape(out, 0xD800 + (rest >> 10));
            appendUnicodeEscape(out, 0xDC00 + (rest & 0x3FF));
        }
    }
}

}  // namespace

std::string RichTextDocument(const std::vector<std::string>& utf8Lines) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
        "\\f0\\fs20\r\n";
    for (const std::string& line : utf8Lines) {
        appendEscaped(out, line);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

}  // namespace zw
