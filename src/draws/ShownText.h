#pragma once
// Text from a file or a reply, as a message may quote it: control characters (NUL, ESC, ...)
// shown as escapes rather than passed to a terminal or cutting the message, and a long text
// cut short.
#include <cstddef>
#include <string>
#include <string_view>

namespace zw {

// utf8 must be valid UTF-8 (DecodeUtf8Text, ToValidUtf8). C0 and C1 control characters and DEL
// become "\x1b"; a backslash becomes "\\"; after maxCharacters characters the rest becomes "…".
std::string ShownText(std::string_view utf8, std::size_t maxCharacters = 40);

}  // namespace zw
