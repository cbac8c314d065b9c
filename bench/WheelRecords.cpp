// The sizes the wheel search reaches for the covering designs C(v,6,3), v = 12..30, and
// C(v,6,2), v = 7..30, beside the published records and a plain greedy. The budget is one of
// work (what one idle core does in that many seconds, counted in the search's own decisions), so
// the sizes are the same on a busy machine; the processor and wall time each design took are
// printed beside them. A design's search stops at its record. Prints a Markdown table; every wheel
// in it is checked exhaustively.
//
//   ziehwerk_wheel_records [SECONDS [T [FIRST_V LAST_V [SEED]]]]   (default 30, t = 3 and 2, all v)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "wheel/Bounds.h"
#include "wheel/CoverSearch.h"
#include "wheel/Verification.h"

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zw::wheel;
    using Clock = std::chrono::steady_clock;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    const int firstV = argc > 3 ? std::atoi(argv[3]) : 0;
    const int lastV = argc > 4 ? std::atoi(argv[4]) : 30;
    const auto seed = static_cast<std::uint64_t>(argc > 5 ? std::atoll(argv[5]) : 1);
    std::printf(
        "| design | record | greedy | reached with %g s of work | above record | verified | "
        "CPU s | wall s |\n",
        seconds);
    std::printf("|---|---:|---:|---:|---:|---|---:|---:|\n");
    int atRecord = 0, total = 0;
    double worst = 0;
    for (int t : {3, 2})
        for (int v = t == 3 ? 12 : 7; v <= 30; ++v) {
            if ((only != 0 && t != only) || v < firstV || v > lastV)
                continue;
            const SearchSpace space{v, 6, t, t};
            const int record = BestKnownSize(v, t, t).value_or(0);
            Random greedyRandom(seed);
            const auto greedy = GreedyWheel(space, greedyRandom);
            SearchLimits limits;
            limits.seconds = seconds;
            // Only the work ends the search: the deadline is out of reach.
            limits.deadline = Clock::now() + std::chrono::hours(24);
            // The question is whether the record is reached: the search stops there.
            limits.target = std::max(record, LowerBound(v, 6, t, t));
            limits.aim = record;
            Random random(seed);
            const double cpuBefore = threadSeconds();
            const auto wallBefore = Clock::now();
            const auto found = SearchWheel(space, random, limits).rows;
            const double cpu = threadSeconds() - cpuBefore;
            const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
            // A row of another size is no row, whatever it covers.
            const bool sixEach = std::all_of(found.begin(), found.end(),
                                             [](Mask row) { return Count(row) == kRowSize; });
            const bool verified = sixEach && Verify(found, (Mask{1} << v) - 1, t, t).verified;
            const double above = 100.0 * (static_cast<double>(found.size()) - record) / record;
            atRecord += static_cast<int>(found.size()) <= record;
            worst = above > worst ? above : worst;
            ++total;
            std::printf("| C(%d,6,%d) | %d | %zu | %zu | %.1f %% | %s | %.1f | %.1f |\n", v, t,
                        record, greedy.size(), found.size(), above, verified ? "yes" : "NO", cpu,
                        wall);
            std::fflush(stdout);
        }
    std::printf("\nAt the record: %d of %d; at most %.1f %% above.\n", atRecord, total, worst);
    return 0;
}
