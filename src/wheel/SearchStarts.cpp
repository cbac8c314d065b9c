#include "wheel/SearchStarts.h"

#include <algorithm>

#include "wheel/Constructions.h"
#include "wheel/GreedyRows.h"
#include "wheel/OrbitSearch.h"

namespace zw::wheel {

namespace {

// The work of one try of a group with a number of base rows: 0.06 s of one core, a few thousand
// to a few hundred thousand moves. The orbit search's share of the budget pays for tens of such
// tries, one for each group and each number of base rows that still beats the best wheel.
constexpr std::uint64_t kWorkPerOrbitTry = 15'000'000;
// For t < p the orbits of p-sets far outnumber those of t-sets: a try gets at least this many
// moves for each of them, so that "3 if 4" on 33 numbers finds its wheels of six orbits with
// any seed.
constexpr std::uint64_t kMovesPerOrbitOfPSets = 300;

// Covering designs (t = p) built from designs on a few numbers more or fewer: a Steiner system
// on these numbers or up to four more, narrowed; or one on up to four numbers fewer, kept whole,
// with greedy rows for the t-sets that hold the new numbers. The Kirkman product on 30 numbers
// is narrowed the same way, or completed greedily with its rows free to move: kept fixed, its
// rows leave the triples within each side to two coverings of 15 numbers (237 rows in all);
// moved, the search comes to 235 rows for C(30,6,3) with 30 s of work (247 before it).
void designStarts(const SearchSpace& s, Random& random, Start& best) {
    if (s.t != s.p)
        return;
    for (int other = std::max(s.m + 1, s.n - 4); other <= std::min(63, s.n + 4); ++other) {
        std::vector<Mask> design = SteinerSystem(other, s.m, s.t);
        const bool steiner = !design.empty();
        if (!steiner && other == 30 && s.m == 6 && s.t == 3)
            design = KirkmanProduct30();
        if (design.empty())
            continue;
        Start start;
        if (other >= s.n) {
            start.rows = CompletedGreedily(Narrowed(std::move(design), s.n), s, random);
        } else {
            start.fixed = steiner ? design.size() : 0;
            start.rows = CompletedGreedily(std::move(design), s, random);
        }
        if (start.rows.size() < best.rows.size())
            best = std::move(start);
    }
}

}  // namespace

Start BestStart(const SearchSpace& space, Random& random) {
    Start best{CompletedGreedily({}, space, random), 0};
    if (space.t == space.p) {
        // The packing completed greedily, when it is the better start.
        std::vector<Mask> start = CompletedGreedily(LexicographicPacking(space), space, random);
        if (start.size() < best.rows.size())
            best.rows = std::move(start);
        // The packing on one number more, narrowed: a covering on n + 1 numbers covers n
        // (S(3,6,22) gives 77 rows for 21 numbers, the record).
        if (space.n < 63) {
            std::vector<Mask> wider = CompletedGreedily(
                Narrowed(LexicographicPacking({space.n + 1, space.m, space.t, space.p}), space.n),
                space, random);
            if (wider.size() < best.rows.size())
                best.rows = std::move(wider);
        }
    }
    designStarts(space, random, best);
    return best;
}

// It serves every p-set with t of its numbers, so the searched rows only have to serve the
// p-sets that lie mostly among the new numbers ("3 if 4" on 33 numbers: S(3,6,26) and about 50
// rows for the 4-sets with at most two of its numbers, against about 200 rows searched freely).
Start KeptDesignStart(const SearchSpace& s, Random& random) {
    Start best;
    if (s.t == s.p)
        return best;
    for (int other = std::max(s.m + 1, s.n - 8); other < s.n; ++other) {
        std::vector<Mask> design = SteinerSystem(other, s.m, s.t);
        if (design.empty())
            continue;
        const std::size_t fixed = design.size();
        Start start{CompletedGreedily(std::move(design), s, random), fixed};
        if (best.rows.empty() || start.rows.size() < best.rows.size())
            best = std::move(start);
    }
    return best;
}

// Each rotation is tried with ever fewer base rows while they beat the best wheel; the last
// orbits that leave holes are completed greedily.
Start OrbitStart(const SearchSpace& s, Random& random, const SearchLimits& limits, std::size_t beat,
                 Work& work) {
    Start best;
    const std::uint64_t touched = TouchedSets(s);
    for (const NumberGroup& rotation : CandidateRotations(s.n)) {
        for (int base = static_cast<int>(beat - 1) / rotation.order(); base >= 1; --base) {
            const int enough = std::max(limits.target, limits.aim);
            if (static_cast<int>(beat) <= enough || work.over() || Now(limits) >= limits.deadline ||
                (limits.cancelled && limits.cancelled()))
                return best;
            const std::uint64_t moveWork =
                2 * touched + static_cast<std::uint64_t>(rotation.order() * base);
            std::uint64_t moves = kWorkPerOrbitTry / moveWork;
            if (s.t < s.p)
                moves = std::max<std::uint64_t>(moves,
                                                kMovesPerOrbitOfPSets * Binomial(s.n, s.p) /
                                                    static_cast<std::uint64_t>(rotation.order()));
            work.spent += moves * moveWork;
            OrbitWheel found = SearchOrbitWheel(s, rotation, base, moves, random);
            if (!found.complete)
                found.rows = CompletedGreedily(std::move(found.rows), s, random);
            if (found.rows.size() < beat) {
                beat = found.rows.size();
                best = {std::move(found.rows), 0};
            }
            if (!found.complete)
                break;
        }
    }
    return best;
}

}  // namespace zw::wheel
