#pragma once
// The searches' random numbers: xoshiro256**, small and fast, seeded through splitmix64 so that
// one seed always gives the same search.
#include <cstdint>

#include "wheel/Numbers.h"

namespace zw::wheel {

class Random {
public:
    using result_type = std::uint64_t;

    explicit Random(std::uint64_t seed) {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    static constexpr std::uint64_t min() { return 0; }
    static constexpr std::uint64_t max() { return ~std::uint64_t{0}; }

    std::uint64_t operator()() {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform in 0..bound-1 (bound > 0), without a division.
    std::uint64_t below(std::uint64_t bound) {
        __extension__ using Wide = unsigned __int128;
        return static_cast<std::uint64_t>((static_cast<Wide>((*this)()) * bound) >> 64);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

// A number of the set (not empty), each equally likely.
inline int RandomMember(Mask set, Random& random) {
    int skip = static_cast<int>(random.below(static_cast<std::uint64_t>(Count(set))));
    for (; skip > 0; --skip)
        set &= set - 1;
    return Lowest(set);
}

// m different numbers of 0..n-1.
inline Mask RandomRow(int n, int m, Random& random) {
    Mask row = 0;
    while (Count(row) < m)
        row |= Bit(static_cast<int>(random.below(static_cast<std::uint64_t>(n))));
    return row;
}

}  // namespace zw::wheel
