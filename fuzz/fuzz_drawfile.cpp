// The draw database "ZahlenUK.dat" and the older "Zahlen.dat": any bytes are records, and every
// record, damaged or not, is checked, formatted and filtered without undefined behaviour.
#include <cstdint>
#include <string>

#include "draws/Dates.h"
#include "draws/DrawDamage.h"
#include "draws/DrawSnapshot.h"
#include "draws/Ziehung.h"

namespace {

void touch(const zw::TZiehung& z) {
    (void)zw::RecordDamage(z);
    std::string text = zw::FormatDate(z.Datum) + zw::FormatIsoDate(z.Datum) +
                       zw::FormatShortDayDate(z.Datum) + zw::FormatLongDayDate(z.Datum);
    const int weekday = zw::Wochentag(z.Datum);
    if (weekday < 1 || weekday > 7)
        __builtin_trap();
    (void)z.crossSum();
    (void)zw::NumberMask(z.Zahlen.data(), 8);
    std::uint8_t back[zw::TZiehung::kSize];
    z.toBytes(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const zw::TZiehung& z : zw::DrawsFromBytes(data, size))
        touch(z);
    for (std::size_t at = 0; at + zw::TZiehung::kOldSize <= size; at += zw::TZiehung::kOldSize)
        touch(zw::TZiehung::fromOldBytes(data + at));
    return 0;
}
