/*
 * Turns UTF-8 text into the bytes of a detected encoding. DetectTextEncoding looks only at a
 * leading byte-order mark. EncodeText writes the text back with that mark, decoding it character
 * by character through nextCharacter. UTF-16 output goes through appendUtf16, and code-page output
 * through a reverse search of CodePageToUnicode.
 */
#include "core/TextEncoding.h"

namespace zw {

namespace {

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// The next character of UTF-8 text; a malformed sequence gives U+FFFD and one byte.
char32_t nextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte fixes the length: 110xxxxx means two bytes, 1110xxxx three and 11110xxx four;
    // a stray continuation byte or a byte of 0xF8 and above leaves the length at 0.
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07;
    // A sequence cut off by the end of the text consumes only its lead byte, so a lone 0xC3 at the
    // end gives U+FFFD.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    // A four-byte lead can carry up to 21 bits, so values above U+10FFFF are replaced.
    return code > 0x10FFFF ? 0xFFFD : code;
}

void appendUnit(std::string& out, char32_t unit, bool bigEndian) {
    const char high = static_cast<char>((unit >> 8) & 0xFF);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

void appendUtf16(std::string& out, char32_t code, bool bigEndian) {
    if (code < 0x10000) {
        appendUnit(out, code, bigEndian);
        return;
    }
    // Surrogate pair example: U+1F600 minus 0x10000 is 0xF600, which gives the high unit
    // 0xD800+0x3D = 0xD83D and the low unit 0xDC00+0x200 = 0xDE00.
    code -= 0x10000;
    appendUnit(out, 0xD800 + (code >> 10), bigEndian);
    appendUnit(out, 0xDC00 + (code & 0x3FF), bigEndian);
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes, CodePage withoutMark) {
    // The three-byte UTF-8 mark is tested first; withoutMark is kept in the result even when a
    // mark decides the kind.
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return {TextEncodingKind::Utf8, withoutMark};
    if (startsWith(bytes, "\xFF\xFE"))
        return {TextEncodingKind::Utf16LE, withoutMark};
    if (startsWith(bytes, "\xFE\xFF"))
        return {TextEncodingKind::Utf16BE, withoutMark};
    return {TextEncodingKind::CodePage, withoutMark};
}

int UnicodeToCodePage(CodePage page, char32_t code) {
    if (code < 0x80)
        return static_cast<int>(code);
    // A linear search over the upper half: the first byte whose code-page character equals code
    // wins.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (CodePageToUnicode(page, static_cast<unsigned char>(byte)) == code)
            return byte;
    return -1;
}

std::string EncodeText(std::string_view utf8, const TextEncoding& encoding) {
    std::string out;
    switch (encoding.kind) {
        case TextEncodingKind::Utf8:
            out = "\xEF\xBB\xBF";
            out += utf8;
            return out;
        case TextEncodingKind::Utf16LE:
        case TextEncodingKind::Utf16BE: {
            const bool bigEndian = encoding.kind == TextEncodingKind::Utf16BE;
            appendUnit(out, 0xFEFF, bigEndian);
            for (std::size_t i = 0; i < utf8.size();)
                appendUtf16(out, nextCharacter(utf8, i), bigEndian);
            return out;
        }
        case TextEncodingKind::CodePage:
            for (std::size_t i = 0; i < utf8.size();) {
                const int byte = UnicodeToCodePage(encoding.codePage, nextCharacter(utf8, i));
                out += byte < 0 ? '?' : static_cast<char>(byte);
            }
            return out;
    }
    return out;
}

}  // namespace zw
