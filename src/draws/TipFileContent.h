#pragma once
// What a tip file ("tkz") holds, read from its bytes without touching the sheet: one row per line
// for the first twelve lines, then the ticket number.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draws/CodePages.h"

namespace zw {

struct TipFileContent {
    // As many rows as the file has lines, at most twelve; each field as the sheet keeps it: a
    // number in 1..59 in plain decimal form, or empty.
    std::vector<std::array<std::string, 6>> rows;
    // The thirteenth line as it is, even when empty; nothing when the file has fewer lines.
    std::optional<std::string> ticketNumber;
};

// A byte-order mark names the encoding; a file without one is in codePage. Lines end with CR LF,
// LF or CR. In a line, fields 1 to 5 end at the next ","; a line without one leaves the field
// empty and the rest as it is. Field 6 is the rest up to a ":". Lines after the thirteenth are
// ignored.
TipFileContent ParseTipFile(std::string_view bytes, CodePage codePage);

}  // namespace zw
