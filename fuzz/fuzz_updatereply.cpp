// The update service's reply body: any bytes split into lines, and every line is either a draw of
// six different numbers in 1..59 and a bonus in 1..59 that is none of them, or unreadable from
// some field to its end. A draw read is stored under the date of its request, so with a sound
// date it must make a sound record.
#include <cstdint>
#include <string>
#include <string_view>

#include "draws/Dates.h"
#include "draws/DrawDamage.h"
#include "draws/UpdateReply.h"
#include "draws/Ziehung.h"

namespace {

void checkDraw(const zw::ReplyDraw& draw) {
    std::uint64_t seen = 0;
    for (int i = 0; i < 7; ++i) {
        const int n = i < 6 ? draw.numbers[static_cast<std::size_t>(i)] : draw.bonus;
        if (n < 1 || n > 59 || (seen >> n & 1))
            __builtin_trap();
        seen |= std::uint64_t{1} << n;
    }
    zw::TZiehung record;
    record.Datum = zw::DateFromCivil(2026, 12, 12);
    for (std::size_t i = 0; i < 6; ++i)
        record.Zahlen[i] = draw.numbers[i];
    record.Zahlen[6] = draw.bonus;
    if (zw::RecordDamage(record))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (const std::string_view line : zw::ReplyLines(body)) {
        if (line.empty() || line.find_first_of("\r\n") != std::string_view::npos)
            __builtin_trap();
        const zw::ReplyLine read = zw::ParseReplyLine(line);
        if (read.draw) {
            checkDraw(*read.draw);
        } else if (!line.ends_with(read.unreadable)) {
            __builtin_trap();
        }
    }
    return 0;
}
