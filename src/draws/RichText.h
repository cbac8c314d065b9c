#pragma once
// A rich-text (RTF) document of plain lines, one paragraph each, readable by any word processor
// whatever the characters: everything beyond ASCII is written as a Unicode escape.
#include <string>
#include <vector>

namespace zw {

std::string RichTextDocument(const std::vector<std::string>& utf8Lines);

}  // namespace zw
