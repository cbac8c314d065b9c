#include "core/TextFile.h"

#include "core/FileChecks.h"
#include "core/ReplacementFile.h"

namespace zw {

namespace {
// Far above any list, tip or language file; a larger one is not ours.
constexpr std::size_t kMaxTextFileBytes = 64u << 20;
}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path) {
    const std::string content = ReadWholeFile(path, kMaxTextFileBytes);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    ReplacementFile file(path);
    file.write(content);
    file.commit();
}

}  // namespace zw
