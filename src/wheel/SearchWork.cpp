#include "wheel/SearchWork.h"

#include <algorithm>
#include <cmath>

namespace zw::wheel {

std::chrono::steady_clock::time_point Now(const SearchLimits& limits) {
    return limits.now ? limits.now() : std::chrono::steady_clock::now();
}

bool ByWork(const SearchLimits& limits) {
    return limits.seconds >= 0;
}

std::uint64_t PlannedWork(const SearchLimits& limits) {
    double seconds = limits.seconds;
    if (seconds < 0)
        seconds =
            std::round(std::chrono::duration<double>(limits.deadline - Now(limits)).count() * 10) /
            10;
    return static_cast<std::uint64_t>(std::max(0.0, seconds) * kWorkPerSecond);
}

std::uint64_t TouchedSets(const SearchSpace& space) {
    return Binomial(space.m - 1, space.t - 1) * Binomial(space.n - space.m - 1, space.p - space.t);
}

bool Interrupted(const SearchLimits& limits, bool& stopped) {
    if (limits.cancelled && limits.cancelled()) {
        stopped = true;
        return true;
    }
    return Now(limits) >= limits.deadline;
}

}  // namespace zw::wheel
