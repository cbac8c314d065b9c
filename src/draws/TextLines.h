#pragma once
// Reading a text file as lines, the way the language files are read: the encoding comes from the
// byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE), a file without one is in an 8-bit code page, and
// lines end with CR LF, LF or CR. Lines are returned as UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "draws/CodePages.h"

namespace zw {

// The whole content as UTF-8; the byte-order mark is dropped and malformed sequences become
// U+FFFD.
std::string DecodeText(std::string_view bytes, CodePage withoutMark);

// Valid UTF-8 is kept as it is; every byte that does not belong to a valid sequence is taken as a
// character of the code page (a Latin-1 "ü" stays an "ü"). The result is always valid UTF-8.
std::string ToValidUtf8(std::string_view bytes, CodePage strayBytes);

// A file the program writes in UTF-8 but that may come from elsewhere: UTF-16 by its byte-order
// mark, UTF-8 with or without one, stray bytes from the code page.
std::string DecodeUtf8Text(std::string_view bytes, CodePage strayBytes);

// Splits at CR LF, LF or CR. A line end at the very end does not start another (empty) line.
std::vector<std::string> SplitLines(std::string_view text);

// Throws IoError when the file cannot be opened or read.
std::vector<std::string> ReadTextLines(const std::string& path, CodePage withoutMark);

void AppendUtf8(std::string& out, char32_t code);

}  // namespace zw
