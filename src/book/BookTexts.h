#pragma once
// The longer German texts of the player's book (the keys of the status text files), named so
// that a line reads whole where it is used.

namespace zw::book {

inline constexpr const char* kBookExpected =
    "Erwartet für dieselben Reihen in den %1 geprüften Ziehungen: %2 GBP (Lucky Dip mit seinem "
    "eigenen Wert).";

}  // namespace zw::book
