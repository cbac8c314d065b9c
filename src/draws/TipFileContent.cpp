/*
 * Reads a tip file into up to twelve rows of six normalised fields plus an optional ticket number,
 * without touching the sheet.
 */
#include "draws/TipFileContent.h"

#include "draws/TextLines.h"
#include "draws/TippSchein.h"

namespace zw {

namespace {

std::array<std::string, 6> splitRow(std::string rest) {
    std::array<std::string, 6> fields;
    for (std::size_t f = 0; f < 5; ++f) {
        const auto comma = rest.find(',');
        if (comma == std::string::npos)
            continue;
        fields[f] = rest.substr(0, comma);
        rest.erase(0, comma + 1);
    }
    if (const auto colon = rest.find(':'); colon != std::string::npos)
        rest.erase(colon);
    fields[5] = rest;
    for (std::string& field : fields)
        field = NormaliseTipField(field);
    return fields;
}

}  // namespace

TipFileContent ParseTipFile(std::string_view bytes, CodePage codePage) {
    const std::vector<std::string> lines = SplitLines(DecodeText(bytes, codePage));
    TipFileContent content;
    std::size_t next = 0;
    for (; next < lines.size() && next < kTippSchein.size(); ++next)
        content.rows.push_back(splitRow(lines[next]));
    // The ticket number is taken only once all twelve rows were read, from the line directly after
    // them.
    if (next == kTippSchein.size() && next < lines.size())
        content.ticketNumber = lines[next];
    return content;
}

}  // namespace zw
