#pragma once
// Uniformly random rows for the control column of the parameter analysis. They come from a
// generator of their own, seeded from the lucky number, so the program's generator (and with it
// every calculated row) runs exactly as it would without them. std::mt19937 is fixed by the
// standard, so every machine draws the same rows.
#include <array>
#include <cstdint>
#include <random>

namespace zw {

class ChanceRows {
public:
    explicit ChanceRows(std::uint32_t seed) : m_engine(seed) {}

    // Six different numbers from 1..59, each set of six equally likely.
    std::array<int, 6> next();

private:
    // 0..n-1, without the bias of a plain modulo.
    int below(int n);

    std::mt19937 m_engine;
};

}  // namespace zw
