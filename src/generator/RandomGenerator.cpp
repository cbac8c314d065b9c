#include "generator/RandomGenerator.h"

namespace zw {

void Randomize(TForm1& form) {
    form.RandSeed = static_cast<std::uint32_t>(form.platform.performanceCounter());
}

}  // namespace zw
