#include "draws/StatusTextTable.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "draws/IoError.h"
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file)
        throwIoError(path);
    // Our own files are UTF-8 whether or not they start with a byte-order mark.
    std::string bytes = "\xEF\xBB\xBF";
    const std::size_t mark = bytes.size();
    char buffer[16384];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, got);
    if (std::ferror(file.get()))
        throwIoError(path, errno ? errno : EIO);
    if (bytes.compare(mark, mark, bytes, 0, mark) == 0)
        bytes.erase(0, mark);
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
