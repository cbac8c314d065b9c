/*
 * Turns UTF-8 text into code points and writes them out in a file's encoding. CodePoints is the
 * single decoding step, and EncodeText runs every output form through it, so malformed input never
 * reaches the file unchanged. It then appends UTF-8, UTF-16 units in the chosen byte order, or
 * code-page bytes found by searching that page's table. EncodingOfBytes looks only at the
 * byte-order mark; the code page it returns matters only when no mark is found.
 */
#include "draws/TextEncoding.h"

#include "draws/TextLines.h"

namespace zw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte's high bits (0xxxxxxx, 110xxxxx, 1110xxxx,
        // 11110xxx); a stray continuation byte or a byte from 0xF8 up gets 0.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // 0x7F >> length keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            // Only one byte is skipped, so each continuation byte that follows then gives its own
            // U+FFFD.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

namespace {

void appendUtf16(std::string& out, char32_t code, bool bigEndian) {
    auto unit = [&](char32_t u) {
        const auto high = static_cast<char>((u >> 8) & 0xFF);
        const auto low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    if (code >= 0x10000) {
        code -= 0x10000;
        // Beyond U+FFFF a surrogate pair is written: U+1F600 minus 0x10000 is 0xF600, which gives
        // 0xD83D and then 0xDE00.
        unit(0xD800 + (code >> 10));
        unit(0xDC00 + (code & 0x3FF));
    } else {
        unit(code);
    }
}

char toCodePage(CodePage page, char32_t code) {
    if (code < 0x80)
        return static_cast<char>(code);
    // The first byte whose mapping equals the code point wins; each character costs a linear
    // search of the 128 upper bytes.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (CodePageToUnicode(page, static_cast<unsigned char>(byte)) == code)
            return static_cast<char>(byte);
    // The narrow no-break space between French thousands: the code pages have the wide one.
    if (code == 0x202F)
        return toCodePage(page, 0x00A0);
    return '?';
}

}  // namespace

FileEncoding EncodingOfBytes(std::string_view bytes, CodePage withoutMark) {
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, withoutMark};
    if (startsWith(bytes, "\xFF\xFE"))
        return {TextEncoding::Utf16LE, withoutMark};
    if (startsWith(bytes, "\xFE\xFF"))
        return {TextEncoding::Utf16BE, withoutMark};
    return {TextEncoding::CodePage, withoutMark};
}

std::string EncodeText(std::string_view utf8, const FileEncoding& encoding) {
    std::string out;
    switch (encoding.kind) {
        case TextEncoding::Utf8:
            out = "\xEF\xBB\xBF";
            for (char32_t code : CodePoints(utf8))
                AppendUtf8(out, code);
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            const bool bigEndian = encoding.kind == TextEncoding::Utf16BE;
            appendUtf16(out, 0xFEFF, bigEndian);
            for (char32_t code : CodePoints(utf8))
                appendUtf16(out, code, bigEndian);
            break;
        }
        case TextEncoding::CodePage:
            for (char32_t code : CodePoints(utf8))
                out += toCodePage(encoding.page, code);
            break;
    }
    return out;
}

}  // namespace zw
