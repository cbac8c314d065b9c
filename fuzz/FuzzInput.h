#pragma once
// The first byte of a fuzz input picks the 8-bit code page a reader falls back to; the rest is
// the text to read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "draws/CodePages.h"

namespace zw::fuzz {

struct CodePageInput {
    zw::CodePage page;
    std::string_view bytes;
};

// Call only with size > 0.
inline CodePageInput SplitCodePageInput(const std::uint8_t* data, std::size_t size) {
    const zw::CodePage pages[] = {zw::CodePage::Windows1250, zw::CodePage::Windows1251,
                                  zw::CodePage::Windows1252, zw::CodePage::Windows1254};
    return {pages[data[0] % 4],
            std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

}  // namespace zw::fuzz
