#include "draws/StatusTextTable.h"

#include <filesystem>

#include "draws/IoError.h"
#include "draws/TextFile.h"
#include "draws/TextLines.h"

namespace zw {

StatusTextTable StatusTextTable::FromLines(const std::vector<std::string>& lines, int language) {
    StatusTextTable table;
    table.m_language = language;
    for (const std::string& line : lines) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        std::string translation = line.substr(equals + 1);
        if (translation.empty())
            continue;
        table.m_texts.insert_or_assign(line.substr(0, equals), std::move(translation));
    }
    return table;
}

StatusTextTable StatusTextTable::Read(const std::string& path, int language) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return FromLines({}, language);
    // Our own files are UTF-8 whether or not they start with a byte-order mark. The checked read
    // refuses a device, a FIFO or a file far too big for a language, naming it.
    const std::string mark = "\xEF\xBB\xBF";
    std::string bytes = mark + ReadWholeFile(path);
    if (bytes.compare(mark.size(), mark.size(), mark) == 0)
        bytes.erase(0, mark.size());
    return FromLines(SplitLines(DecodeText(bytes, CodePage::Windows1252)), language);
}

const std::string* StatusTextTable::find(const std::string& german) const {
    const auto it = m_texts.find(german);
    return it == m_texts.end() ? nullptr : &it->second;
}

const std::string* StatusTextTable::germanOf(const std::string& translation) const {
    for (const auto& [german, translated] : m_texts)
        if (translated == translation)
            return &german;
    return nullptr;
}

}  // namespace zw
