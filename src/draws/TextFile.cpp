#include "draws/TextFile.h"

#include "draws/FileChecks.h"
#include "draws/ReplacementFile.h"
#include "draws/TextLines.h"

namespace zw {

namespace {
// Far above any list, tip, settings or language file; a larger one is not ours.
constexpr std::size_t kMaxTextFileBytes = 64u << 20;
}  // namespace

std::string ReadWholeFile(const std::string& path) {
    return ReadWholeFile(path, kMaxTextFileBytes);
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    return SplitLines(ReadWholeFile(path));
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    ReplacementFile file(path);
    file.write(content);
    file.commit();
}

}  // namespace zw
