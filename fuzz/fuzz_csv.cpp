// The draw-history CSV of the import: any bytes either give rows or a ConversionError naming a
// line, and every row given is a sound record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawDamage.h"
#include "draws/IoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const zw::TZiehung& row : zw::ParseDrawCsv(text, zw::DateFromCivil(2026, 12, 12)))
            if (zw::RecordDamage(row))
                std::abort();
    } catch (const zw::ConversionError&) {
    }
    return 0;
}
