// The number-selection dialog's list files ("wkz").
#include <cstdint>
#include <string_view>

#include "draws/ListFile.h"
#include "draws/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = zw::ReadListFileLines(zw::SplitLines(bytes));
    for (const zw::ListFileEntry& entry : entries)
        if (entry.ticked && entry.weight.empty())
            __builtin_trap();
    return 0;
}
