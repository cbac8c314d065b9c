#pragma once
// The prime set: the seventeen primes up to 59. Every prime count and every prime colouring of
// the program uses it.
#include <array>

#include "form/Controls.h"

namespace zw {

inline constexpr std::array<int, 17> kPrimzahlen = {2,  3,  5,  7,  11, 13, 17, 19, 23,
                                                    29, 31, 37, 41, 43, 47, 53, 59};

bool IstPrimzahl(int number);

// How many of the six values are in the prime set (0..6).
int primzahlen(int Zahl1, int zahl2, int zahl3, int zahl4, int zahl5, int Zahl6);

// The bar colour of a number in the number diagrams: red for a prime, green otherwise.
Colour ZahlenFarbe(int number);

}  // namespace zw
