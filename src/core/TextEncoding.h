#pragma once
// The encoding a text file was read in, so that a file the program writes for the same reader
// can be written the same way: UTF-8 or UTF-16 with their byte-order mark, or an 8-bit code page.
#include <string>
#include <string_view>

#include "core/CodePages.h"

namespace zw {

enum class TextEncodingKind {
    CodePage,  // 8-bit, no byte-order mark
    Utf8,      // with byte-order mark
    Utf16LE,   // with byte-order mark
    Utf16BE,   // with byte-order mark
};

struct TextEncoding {
    TextEncodingKind kind = TextEncodingKind::CodePage;
    CodePage codePage = CodePage::Windows1252;  // only for TextEncodingKind::CodePage

    bool operator==(const TextEncoding&) const = default;
};

// What the byte-order mark at the start of bytes says; without one, withoutMark.
TextEncoding DetectTextEncoding(std::string_view bytes, CodePage withoutMark);

// UTF-8 text in that encoding, with its byte-order mark first. A character the code page cannot
// hold becomes '?'.
std::string EncodeText(std::string_view utf8, const TextEncoding& encoding);

// The byte of that code page for a character, or nothing when it has none.
int UnicodeToCodePage(CodePage page, char32_t code);

}  // namespace zw
