#pragma once
// The description file "land/bezeich.txt" as the declarations give it: one record for every
// control that takes language texts and has a caption or a hint, windows in creation order and
// controls in definition order, so that the language switch finds every record in its window.
#include <string>
#include <vector>

#include "form/Controls.h"

namespace zw {

struct DescriptionRecord {
    std::string window;
    std::string control;
    std::string caption;  // empty for edit fields, which keep their text
    std::string hint;
};

// The character set every shipped record names: the default one (DEFAULT_CHARSET), so that the
// German description brings back the window's default texts.
inline constexpr int kDefaultCharset = 1;

std::vector<DescriptionRecord> DescriptionRecords(const std::vector<const WindowDecl*>& windows);

// The lines of the description file, five per record.
std::vector<std::string> DescriptionLines(const std::vector<DescriptionRecord>& records);

// A language file's bytes as the program ships them: UTF-8 with byte-order mark, LF line ends.
std::string LanguageFileBytes(const std::vector<std::string>& lines);

}  // namespace zw
