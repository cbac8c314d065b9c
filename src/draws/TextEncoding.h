#pragma once
// Writing text in the encoding a file was read in: UTF-8 or UTF-16 with their byte-order marks,
// or an 8-bit code page without one. Files the program writes for the user's viewer follow the
// encoding of the language description file read last, so they read the same as the window.
#include <optional>
#include <string>
#include <string_view>

#include "draws/CodePages.h"

namespace zw {

enum class TextEncoding { CodePage, Utf8, Utf16LE, Utf16BE };

struct FileEncoding {
    TextEncoding kind = TextEncoding::CodePage;
    CodePage page = CodePage::Windows1252;  // only for TextEncoding::CodePage

    bool operator==(const FileEncoding&) const = default;
};

// The encoding a file of these bytes is read in: its byte-order mark, else the code page given.
FileEncoding EncodingOfBytes(std::string_view bytes, CodePage withoutMark);

// The encoding of the text files written for the user's viewer: that of the description file
// read last, or the 8-bit Western code page (without a byte-order mark) when none was read.
inline FileEncoding WrittenTextEncoding(const std::optional<FileEncoding>& descriptionEncoding) {
    return descriptionEncoding.value_or(FileEncoding{});
}

// The code points of UTF-8 text; a malformed or overlong sequence, a surrogate or a code point
// beyond U+10FFFF is one U+FFFD per byte it starts at.
std::u32string CodePoints(std::string_view utf8);

// UTF-8 text in that encoding, with the byte-order mark where the encoding has one. A character
// the code page lacks becomes '?'; malformed UTF-8 becomes U+FFFD (or '?').
std::string EncodeText(std::string_view utf8, const FileEncoding& encoding);

}  // namespace zw
