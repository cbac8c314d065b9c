#include "stats/Primes.h"

#include <cstdint>

namespace zw {

namespace {

constexpr std::uint64_t primeMask() {
    std::uint64_t mask = 0;
    for (int p : kPrimzahlen)
        mask |= std::uint64_t{1} << p;
    return mask;
}

}  // namespace

bool IstPrimzahl(int number) {
    // Any int may come in (tip values, damaged bytes): only 0..63 can be in the mask.
    return number >= 0 && number < 64 && ((primeMask() >> number) & 1U) != 0;
}

int primzahlen(int Zahl1, int zahl2, int zahl3, int zahl4, int zahl5, int Zahl6) {
    int count = 0;
    for (int value : {Zahl1, zahl2, zahl3, zahl4, zahl5, Zahl6})
        if (IstPrimzahl(value))
            ++count;
    return count;
}

Colour ZahlenFarbe(int number) {
    return IstPrimzahl(number) ? kClRed : kClGreen;
}

}  // namespace zw
