#include "wheel/CoverSearch.h"

#include <algorithm>

#include "wheel/Annealing.h"
#include "wheel/GreedyRows.h"
#include "wheel/SearchStarts.h"
#include "wheel/SearchWork.h"

namespace zw::wheel {

namespace {

// Whether the search ended at the deadline while it still had work to do.
SearchResult endedBy(SearchResult result, const SearchLimits& limits) {
    result.cutShort = ByWork(limits) && !result.stopped && Now(limits) >= limits.deadline &&
                      static_cast<int>(result.rows.size()) > limits.target;
    return result;
}

SearchResult searchFrom(const SearchSpace& space, Random& random, const SearchLimits& limits) {
    const std::uint64_t planned = PlannedWork(limits);
    Start plain = BestStart(space, random);
    Start kept = KeptDesignStart(space, random);
    // Sizes are reported only as they fall, whichever start they come from.
    std::size_t reported = plain.rows.size();
    auto report = [&](std::size_t size) {
        if (size < reported && limits.improved)
            limits.improved(static_cast<int>(size));
        reported = std::min(reported, size);
    };
    if (limits.improved)
        limits.improved(static_cast<int>(reported));
    if (!kept.rows.empty())
        report(kept.rows.size());
    SearchLimits reporting = limits;
    reporting.improved = [&](int size) { report(static_cast<std::size_t>(size)); };

    Start orbits;
    Work orbitWork{planned / 4};
    if (plain.fixed == 0 && static_cast<int>(plain.rows.size()) > limits.target)
        orbits = OrbitStart(space, random, limits, plain.rows.size(), orbitWork);
    // A design kept whole replaces the plain start when it is the smaller: measured on "3 if 4"
    // for 24 to 34 numbers, the descent from the plain start never came out smallest beside it.
    if (!kept.rows.empty() && kept.rows.size() < plain.rows.size())
        plain = std::move(kept);
    const std::uint64_t rest = planned - std::min(planned, orbitWork.spent);
    if (orbits.rows.empty())
        return Descend(std::move(plain), space, random, reporting, rest, ByWork(limits));
    // Wheels made of orbits are smaller at once but rigid: the descent from them gets half the
    // work, the other start the rest and what time is left, and the smaller wheel is kept.
    report(orbits.rows.size());
    SearchResult first = Descend(std::move(orbits), space, random, reporting, rest / 2, true);
    if (first.stopped || static_cast<int>(first.rows.size()) <= limits.target)
        return first;
    SearchResult second =
        Descend(std::move(plain), space, random, reporting, rest - rest / 2, ByWork(limits));
    if (second.stopped || second.rows.size() < first.rows.size())
        return second.rows.size() < first.rows.size() ? second
                                                      : SearchResult{first.rows, true, false};
    return first;
}

}  // namespace

bool Searchable(const SearchSpace& space) {
    if (space.n > 63 || space.m > space.n || Binomial(space.n, space.p) > kMostCountedSets)
        return false;
    return TouchedSets(space) <= kMostTouchedSets;
}

std::vector<Mask> GreedyWheel(const SearchSpace& space, Random& random) {
    return CompletedGreedily({}, space, random);
}

SearchResult SearchWheel(const SearchSpace& space, Random& random, const SearchLimits& limits) {
    return endedBy(searchFrom(space, random, limits), limits);
}

SearchResult SearchWheelKeeping(const SearchSpace& space, const std::vector<Mask>& kept,
                                Random& random, const SearchLimits& limits) {
    Start start{CompletedGreedily(kept, space, random), kept.size()};
    if (limits.improved)
        limits.improved(static_cast<int>(start.rows.size()));
    return endedBy(
        Descend(std::move(start), space, random, limits, PlannedWork(limits), ByWork(limits)),
        limits);
}

}  // namespace zw::wheel
