#pragma once
// Texts of our own that are not among the 56 numbered message lines (status panels, a few
// messages): the program holds them in German, and each language brings its translations in a
// file of its own, "land/status.txt." + code, with lines "German=Translation" (UTF-8); a failure's
// words are named by its kind instead (platform/ErrorTexts.h). A language switch loads that file; a
// text it does not name stays German.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FillIn.h"

namespace zw {

class StatusTextTable {
public:
    // A line "Key=Translation" splits at its first '='; empty lines, lines starting with '#'
    // and lines without '=' name nothing. An empty translation leaves the text German.
    static StatusTextTable FromLines(const std::vector<std::string>& lines, int language);
    // A missing file gives an empty table; a file that exists but cannot be read throws IoError.
    static StatusTextTable Read(const std::string& path, int language);

    // The translation of a German text, or nullptr when the table has none.
    const std::string* find(const std::string& german) const;
    // The German text whose translation this is, or nullptr when the table has none.
    const std::string* germanOf(const std::string& translation) const;
    int language() const { return m_language; }
    std::size_t size() const { return m_texts.size(); }

private:
    int m_language = 0;  // the Sprache the table was loaded for
    std::unordered_map<std::string, std::string> m_texts;
};

}  // namespace zw
