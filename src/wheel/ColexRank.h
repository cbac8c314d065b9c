#pragma once
// The p-sets of 0..n-1 numbered in colex order: rank and unrank through a table of binomials, so
// the searches can keep one counter per p-set in a plain array.
#include <algorithm>
#include <array>
#include <cstdint>

#include "wheel/Numbers.h"

namespace zw::wheel {

class ColexRank {
public:
    ColexRank() {
        for (int n = 0; n < 64; ++n)
            for (int k = 0; k <= 6; ++k)
                binomial_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    static_cast<std::uint32_t>(std::min<std::uint64_t>(Binomial(n, k), ~0u));
    }

    std::uint32_t rank(Mask set) const {
        std::uint32_t r = 0;
        std::size_t j = 1;
        for (; set; set &= set - 1, ++j)
            r += binomial_[static_cast<std::size_t>(Lowest(set))][j];
        return r;
    }

    // The p-set of 0..n-1 with rank r.
    Mask unrank(std::uint32_t r, int n, int p) const {
        Mask set = 0;
        int c = n - 1;
        for (int j = p; j >= 1; --j) {
            while (binomial_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] > r)
                --c;
            r -= binomial_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
            set |= Bit(c);
            --c;
        }
        return set;
    }

private:
    std::array<std::array<std::uint32_t, 7>, 64> binomial_{};
};

}  // namespace zw::wheel
