#pragma once
// The number-selection dialog's list files ("wkz"): 59 lines, one per number. A line holds the
// weight of a ticked box and is empty for a clear box; missing lines at the end read as empty.
#include <array>
#include <string>
#include <vector>

namespace zw {

struct ListFileEntry {
    bool ticked = false;
    std::string weight = "1";  // a clear box keeps weight 1
};

std::array<ListFileEntry, 59> ReadListFileLines(const std::vector<std::string>& lines);

}  // namespace zw
