/*
 * Decodes file bytes into UTF-8 and splits the result into lines. DecodeText chooses a decoder by
 * the byte-order mark and otherwise maps every byte through the code page. ToValidUtf8 and
 * DecodeUtf8Text use the UTF-8 decoder with the code page as a fallback for stray bytes.
 * AppendUtf8 is the one encoder that all decoders write through, and ReadTextLines chains a
 * size-limited read, DecodeText and SplitLines.
 */
#include "draws/TextLines.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "draws/FileChecks.h"
#include "draws/IoError.h"

namespace zw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// Every valid UTF-8 sequence as it is; a byte that starts none becomes the character the code
// page gives it, or U+FFFD together with the broken sequence when there is no code page.
void decodeUtf8(std::string_view in, std::string& out, const CodePage* strayBytes = nullptr) {
    std::size_t i = 0;
    while (i < in.size()) {
        const auto lead = static_cast<unsigned char>(in[i]);
        int length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        }
        // taken counts the bytes accepted so far, starting with the lead. Without a code page, the
        // U+FFFD consumes exactly those bytes, so "\xE2\x82" at the end of the input becomes one
        // U+FFFD for both bytes.
        int taken = 1;
        bool valid = length > 0;
        for (; valid && taken < length; ++taken) {
            if (i + taken >= in.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(in[i + taken]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (valid && (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        // With a code page, only the lead byte is replaced and the scan resumes at the next byte,
        // so the bytes after it are examined again.
        if (!valid && strayBytes) {
            AppendUtf8(out, CodePageToUnicode(*strayBytes, lead));
            ++i;
            continue;
        }
        AppendUtf8(out, valid ? code : kReplacement);
        i += static_cast<std::size_t>(taken);
    }
}

void decodeUtf16(std::string_view in, bool bigEndian, std::string& out) {
    auto unit = [&](std::size_t at) -> char32_t {
        const auto a = static_cast<unsigned char>(in[at]);
        const auto b = static_cast<unsigned char>(in[at + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    const std::size_t units = in.size() / 2;  // an odd last byte is no character
    for (std::size_t u = 0; u < units; ++u) {
        const char32_t first = unit(2 * u);
        // A high surrogate is combined only with a low one that follows it: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Any other surrogate becomes U+FFFD.
        if (first >= 0xD800 && first <= 0xDBFF && u + 1 < units) {
            const char32_t second = unit(2 * (u + 1));
            if (second >= 0xDC00 && second <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                ++u;
                continue;
            }
        }
        AppendUtf8(out, first >= 0xD800 && first <= 0xDFFF ? kReplacement : first);
    }
}

}  // namespace

// Writes one to four bytes chosen by range, with no check on the value itself. For example, U+00FC
// gives 0xC0|3 = C3 and then 0x80|0x3C = BC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string DecodeText(std::string_view bytes, CodePage withoutMark) {
    std::string out;
    out.reserve(bytes.size());
    // The UTF-8 mark is tested first. Each mark is stripped before decoding, so it never reaches
    // the text.
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        decodeUtf8(bytes.substr(3), out);
    } else if (startsWith(bytes, "\xFF\xFE")) {
        decodeUtf16(bytes.substr(2), false, out);
    } else if (startsWith(bytes, "\xFE\xFF")) {
        decodeUtf16(bytes.substr(2), true, out);
    } else {
        for (const char c : bytes)
            AppendUtf8(out, CodePageToUnicode(withoutMark, static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ToValidUtf8(std::string_view bytes, CodePage strayBytes) {
    std::string out;
    out.reserve(bytes.size());
    decodeUtf8(bytes, out, &strayBytes);
    return out;
}

std::string DecodeUtf8Text(std::string_view bytes, CodePage strayBytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return ToValidUtf8(bytes.substr(3), strayBytes);
    // With a UTF-16 mark, DecodeText decodes by that mark, and strayBytes goes unused.
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return DecodeText(bytes, strayBytes);
    return ToValidUtf8(bytes, strayBytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\r' && text[i] != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one line end, and a lone CR or LF counts as one each: "\r\r\n" gives two
        // empty lines, and empty text gives no lines.
        i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        start = i;
    }
    // Text after the last line end becomes the final line. When the text ends with a line end,
    // start equals the size and nothing is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path, CodePage withoutMark) {
    // Language and description files are small; a device or FIFO named here is refused.
    const std::string bytes = ReadWholeFile(path, 64u << 20);
    return SplitLines(DecodeText(bytes, withoutMark));
}

}  // namespace zw
