// The tip files ("tkz") the tip sheet loads, in any encoding the byte-order mark names or one of
// the code pages: at most twelve rows, every field empty or a number in 1..59 in plain form, and
// a ticket number only after twelve rows.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "draws/CodePages.h"
#include "draws/TextConvert.h"
#include "draws/TipFileContent.h"

namespace {

void checkField(const std::string& field) {
    if (field.empty())
        return;
    const auto value = zw::StrToIntPlain(field);
    if (!value || *value < 1 || *value > 59 || std::to_string(*value) != field)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto [page, bytes] = zw::fuzz::SplitCodePageInput(data, size);
    const zw::TipFileContent content = zw::ParseTipFile(bytes, page);
    if (content.rows.size() > 12 || (content.ticketNumber && content.rows.size() != 12))
        __builtin_trap();
    for (const auto& row : content.rows)
        for (const std::string& field : row)
            checkField(field);
    if (content.ticketNumber && content.ticketNumber->find_first_of("\r\n") != std::string::npos)
        __builtin_trap();
    return 0;
}
