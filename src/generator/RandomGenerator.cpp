#include "generator/RandomGenerator.h"

namespace zw {

void Randomize(TForm1& form) {
    form.RandSeed = static_cast<std::uint32_t>(form.platform.performanceCounter());
}

int Random(TForm1& form, int range) {
    form.RandSeed = form.RandSeed * 134775813u + 1u;  // wraps modulo 2^32
    if (range <= 0)
        return 0;
    // The upper half of the 64-bit product picks 0..range-1 from the whole state.
    return static_cast<int>((std::uint64_t{form.RandSeed} * static_cast<std::uint32_t>(range)) >>
                            32);
}

}  // namespace zw
