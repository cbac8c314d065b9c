// The language files under land/: the description file (five lines per record), a translation
// (two lines per record) and the status texts, in any encoding the byte-order mark names or one
// of the code pages.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "draws/CodePages.h"
#include "draws/StatusTextTable.h"
#include "draws/TextLines.h"
#include "form/Controls.h"
#include "form/Form1Declaration.h"
#include "form/Form6Declaration.h"
#include "form/LanguageRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto [page, bytes] = zw::fuzz::SplitCodePageInput(data, size);
    // A form feed splits the input into the description and its translation.
    const auto cut = bytes.find('\f');
    const auto description = zw::SplitLines(zw::DecodeText(bytes.substr(0, cut), page));
    const auto translation = zw::SplitLines(
        zw::DecodeText(cut == std::string_view::npos ? "" : bytes.substr(cut + 1), page));

    static zw::ControlStore form1(zw::Form1Declaration());
    static zw::ControlStore form6(zw::Form6Declaration());
    const std::vector<zw::ControlStore*> windows = {&form1, &form6};
    zw::ApplyLanguageRecords(windows, description, nullptr);
    zw::ApplyLanguageRecords(windows, description, &translation);

    const auto table = zw::StatusTextTable::FromLines(description, 1);
    for (const std::string& line : translation)
        if (const std::string* text = table.find(line))
            (void)zw::FillIn(*text, {"1", "%2", line});
    return 0;
}
