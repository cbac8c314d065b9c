#include "draws/ListFile.h"

namespace zw {

std::array<ListFileEntry, 59> ReadListFileLines(const std::vector<std::string>& lines) {
    std::array<ListFileEntry, 59> entries{};
    for (std::size_t i = 0; i < entries.size() && i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        entries[i].ticked = true;
        entries[i].weight = lines[i];
    }
    return entries;
}

}  // namespace zw
