/*
 * Converts a draw to and from its 32-byte record: the date's bits at 0..7, Zahlen at 8..15,
 * Spiel77 at 16..22, Super6 at 23..28, and zero padding at 29..31.
 */
#include "draws/Ziehung.h"

#include <bit>
#include <cstring>

namespace zw {

namespace {

void putDouble(double value, std::uint8_t* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Writes the lowest byte first whatever the host's byte order, to match getDouble.
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

double getDouble(const std::uint8_t* in) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

int TZiehung::crossSum() const {
    int sum = 0;
    // Only the six main numbers count: 1 to 6 sum to 21.
    for (int i = 0; i < 6; ++i)
        sum += Zahlen[i];
    return sum;
}

void TZiehung::toBytes(std::uint8_t* out) const {
    std::memset(out, 0, kSize);
    putDouble(Datum, out);
    std::memcpy(out + 8, Zahlen.data(), 8);
    std::memcpy(out + 16, Spiel77.data(), 7);
    std::memcpy(out + 23, Super6.data(), 6);
}

TZiehung TZiehung::fromBytes(const std::uint8_t* in) {
    TZiehung z;
    z.Datum = getDouble(in);
    std::memcpy(z.Zahlen.data(), in + 8, 8);
    std::memcpy(z.Spiel77.data(), in + 16, 7);
    std::memcpy(z.Super6.data(), in + 23, 6);
    return z;
}

TZiehung TZiehung::fromOldBytes(const std::uint8_t* in) {
    TZiehung z;
    z.Datum = getDouble(in);
    // Only the date and Zahlen come from the old 16-byte record; Spiel77 and Super6 stay zero.
    std::memcpy(z.Zahlen.data(), in + 8, 8);
    return z;
}

}  // namespace zw
