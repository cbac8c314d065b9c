#pragma once
// One draw as stored in the database file: 32 bytes, little-endian.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zw {

struct TZiehung {
    static constexpr std::size_t kSize = 32;
    static constexpr std::size_t kOldSize = 16;  // the record of the older "Zahlen.dat"

    double Datum = 0;                      // days since 30.12.1899
    std::array<std::uint8_t, 8> Zahlen{};  // [0..5] main numbers, [6] bonus, [7] Superzahl
    std::array<std::uint8_t, 7> Spiel77{};
    std::array<std::uint8_t, 6> Super6{};

    std::uint8_t bonus() const { return Zahlen[6]; }
    int crossSum() const;

    void toBytes(std::uint8_t* out) const;  // writes kSize bytes, padding zero
    static TZiehung fromBytes(const std::uint8_t* in);
    static TZiehung fromOldBytes(const std::uint8_t* in);  // 16-byte record, digits zero

    bool operator==(const TZiehung&) const = default;
};

}  // namespace zw
