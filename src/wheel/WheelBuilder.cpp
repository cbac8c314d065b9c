#include "wheel/WheelBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include "wheel/Bounds.h"
#include "wheel/Constructions.h"
#include "wheel/CoverSearch.h"

namespace zw::wheel {

namespace {

using Clock = std::chrono::steady_clock;

struct Plan {
    std::vector<Mask> rows;  // over pool positions
    BuildMethod method = BuildMethod::None;
};

class Builder {
public:
    Builder(const WheelTask& task, const BuildOptions& options)
        : task_(task),
          options_(options),
          positions_(NumbersOf(task.rest())),
          n_(static_cast<int>(positions_.size())),
          m_(task.freeSlots()),
          t_(task.guarantee.t),
          p_(task.guarantee.p),
          start_(Clock::now()),
          deadline_(start_ + std::chrono::microseconds(static_cast<long long>(capSeconds() * 1e6))),
          random_(options.seed) {}

    BuiltWheel run() {
        BuiltWheel result;
        std::vector<Plan> plans;
        const double budget = std::max(0.0, options_.seconds);
        if (!options_.keep.empty() || options_.rows > 0) {
            if (Searchable({n_, m_, t_, p_}))
                plans.push_back(options_.rows > 0 ? searchBestRows() : searchKeeping());
        } else if (task_.keys == 0 && task_.rest() == kAllNumbers && t_ == 2 && p_ == 6) {
            plans.push_back({toPositions(TwoIfSixOnAll59()), BuildMethod::Published});
        } else if (n_ <= m_) {
            plans.push_back({{allPositions()}, BuildMethod::OneRow});
        } else if (Searchable({n_, m_, t_, p_})) {
            plans.push_back(searchWhole());
        } else {
            auto split = chooseGroupSplit();
            auto covering = chooseCoveringPlusRest();
            // A plan estimated at a third more rows than the other is not built, so that the
            // other gets the whole budget: measured on "t if p" for 25 to 59 numbers, the plan
            // with the smaller estimate came out smaller every time ("3 if 6" on 59: 442
            // against 278 estimated, 476 against 313 built).
            if (split && covering) {
                if (3 * split->estimate >= 4 * covering->estimate)
                    split.reset();
                else if (3 * covering->estimate >= 4 * split->estimate)
                    covering.reset();
            }
            const double share = split && covering ? budget / 2 : budget;
            if (split)
                plans.push_back(buildGroupSplit(*split, share));
            if (covering)
                plans.push_back(buildCoveringPlusRest(*covering, share));
        }
        if (plans.empty()) {
            result.problem = BuildProblem::NoConstructionFits;
            return result;
        }
        if (options_.checking)
            options_.checking();
        const std::vector<int> labels = relabelling();
        for (Plan& plan : plans) {
            std::vector<Mask> rows;
            for (Mask row : plan.rows)
                rows.push_back(toNumbers(row, labels));
            if (labels != positions_)
                std::sort(rows.begin(), rows.end(), ascending);
            Verification check = CheckWheel(rows, task_, options_.cancelled);
            const bool better = result.rows.empty() ||
                                (check.verified && !result.verification.verified) ||
                                (check.verified == result.verification.verified &&
                                 (options_.rows > 0 ? check.holes < result.verification.holes
                                                    : rows.size() < result.rows.size()));
            if (better) {
                result.rows = std::move(rows);
                result.verification = std::move(check);
                result.method = plan.method;
            }
        }
        result.cancelled = cancelled_ || !result.verification.complete;
        result.cutShort = cutShort_;
        if (result.verification.verified)
            result.coverage = 1;
        else if (result.verification.complete && !result.verification.faultyRow)
            result.coverage = Coverage(result.rows, task_);
        if (options_.rows > 0)
            result.randomCoverage = Coverage(randomRows(options_.rows), task_);
        result.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        return result;
    }

private:
    double capSeconds() const {
        if (options_.capSeconds >= 0)
            return options_.capSeconds;
        return kCapPerBudget * std::max(0.0, options_.seconds) + kCapExtraSeconds;
    }

    Mask allPositions() const { return n_ == 64 ? ~Mask{0} : (Mask{1} << n_) - 1; }

    // Rows in the order of their numbers, as a player reads them.
    static bool ascending(Mask a, Mask b) { return NumbersOf(a) < NumbersOf(b); }

    // The number each pool position stands for: the pool's numbers in a random order the seed
    // chooses, or in their own order for the published numbering and for rows kept.
    std::vector<int> relabelling() const {
        std::vector<int> labels = positions_;
        if (options_.published || !options_.keep.empty())
            return labels;
        // A stream of its own, so that the numbering does not change the search.
        Random shuffle(options_.seed ^ 0x6C62272E07BB0142ull);
        for (std::size_t i = labels.size(); i > 1; --i)
            std::swap(labels[i - 1], labels[shuffle.below(i)]);
        return labels;
    }

    Mask toNumbers(Mask row, const std::vector<int>& labels) const {
        Mask numbers = task_.keys;
        for (; row; row &= row - 1)
            numbers |= Bit(labels[static_cast<std::size_t>(Lowest(row))]);
        return numbers;
    }
    std::vector<Mask> toPositions(const std::vector<Mask>& rows) const {
        std::vector<Mask> result;
        for (Mask row : rows) {
            Mask position = 0;
            for (std::size_t i = 0; i < positions_.size(); ++i)
                if (row & Bit(positions_[i]))
                    position |= Bit(static_cast<int>(i));
            result.push_back(position);
        }
        return result;
    }

    // Distinct rows of the pool drawn with the seed, key numbers included.
    std::vector<Mask> randomRows(std::size_t count) {
        Random draw(options_.seed ^ 0x2545F4914F6CDD1Dull);
        std::vector<Mask> rows;
        const std::uint64_t possible = Binomial(n_, m_);
        while (rows.size() < count && rows.size() < possible) {
            Mask row = 0;
            while (Count(row) < m_)
                row |= Bit(static_cast<int>(draw.below(static_cast<std::uint64_t>(n_))));
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
        }
        for (Mask& row : rows)
            row = toNumbers(row, positions_);
        return rows;
    }

    SearchLimits limitsFor(const SearchSpace& space, double seconds, std::optional<int> aim,
                           bool report) const {
        SearchLimits limits;
        limits.deadline = deadline_;
        limits.seconds = std::max(0.0, seconds);
        limits.cancelled = options_.cancelled;
        limits.target = LowerBound(space.n, space.m, space.t, space.p);
        // A size proven least is as good as a lower bound.
        if (aim && space.m == kRowSize && ProvenOptimal(space.n, space.t, space.p))
            limits.target = std::max(limits.target, *aim);
        limits.aim = aim.value_or(0);
        if (report && options_.improved)
            limits.improved = options_.improved;
        return limits;
    }

    std::vector<Mask> search(const SearchSpace& space, double seconds, std::optional<int> aim,
                             bool report) {
        SearchLimits limits = limitsFor(space, seconds, aim, report);
        const auto threads = static_cast<std::size_t>(std::max(1, options_.threads));
        ++searches_;
        if (threads == 1) {
            SearchResult found = SearchWheel(space, random_, limits);
            note(found);
            return found.rows;
        }
        // Sizes are told as they fall, whichever thread finds them.
        std::mutex reporting;
        int told = std::numeric_limits<int>::max();
        if (limits.improved)
            limits.improved = [&](int size) {
                const std::lock_guard lock(reporting);
                if (size < told) {
                    told = size;
                    options_.improved(size);
                }
            };
        std::vector<SearchResult> found(threads);
        {
            std::vector<std::jthread> workers;
            for (std::size_t i = 1; i < threads; ++i)
                workers.emplace_back([&, i] {
                    // A stream of its own for every thread and every search of the build.
                    Random random(options_.seed ^ (0x9E3779B97F4A7C15ull * (i + 1)) ^
                                  (static_cast<std::uint64_t>(searches_) << 48));
                    found[i] = SearchWheel(space, random, limits);
                });
            found[0] = SearchWheel(space, random_, limits);
        }
        std::size_t best = 0;
        for (std::size_t i = 0; i < threads; ++i) {
            note(found[i]);
            if (found[i].rows.size() < found[best].rows.size())
                best = i;
        }
        return found[best].rows;
    }

    void note(const SearchResult& found) {
        cancelled_ = cancelled_ || found.stopped;
        cutShort_ = cutShort_ || found.cutShort;
    }

    std::optional<int> published(int n, int t, int p) const {
        return m_ == kRowSize ? BestKnownSize(n, t, p) : std::nullopt;
    }

    // Rows that cover every t-set of a group of positions.
    std::vector<Mask> coverGroup(Mask group, double seconds) {
        const int size = Count(group);
        if (size < t_)
            return {};
        if (size <= m_)
            return {FilledRow(group, allPositions(), m_)};
        std::vector<Mask> rows;
        const int first = Lowest(group);
        for (Mask row : search({size, m_, t_, t_}, seconds, published(size, t_, t_), false))
            rows.push_back(row << first);
        return rows;
    }

    Plan searchWhole() {
        return {search({n_, m_, t_, p_}, options_.seconds, published(n_, t_, p_), true),
                BuildMethod::Search};
    }

    Plan searchKeeping() {
        const SearchSpace space{n_, m_, t_, p_};
        std::vector<Mask> kept;
        for (Mask row : toPositions(options_.keep)) {
            // The key numbers are not positions; the rest of a kept row is filled as a search
            // row would be when the key numbers leave it short.
            kept.push_back(Count(row) == m_ ? row : FilledRow(row, allPositions(), m_));
        }
        SearchResult found = SearchWheelKeeping(
            space, kept, random_, limitsFor(space, options_.seconds, std::nullopt, true));
        note(found);
        return {found.rows, BuildMethod::KeptRowsCompleted};
    }

    Plan searchBestRows() {
        const SearchSpace space{n_, m_, t_, p_};
        SearchResult found = SearchBestRows(
            space, options_.rows, random_, limitsFor(space, options_.seconds, std::nullopt, false));
        note(found);
        return {found.rows, BuildMethod::BestRows};
    }

    // Rows a covering of the t-sets of a numbers is expected to need.
    long coveringEstimate(int a) const {
        if (a < t_)
            return 0;
        if (a <= m_)
            return 1;
        if (const auto known = published(a, t_, t_))
            return *known;
        return SchoenheimBound(a, m_, t_) * 5 / 4;
    }

    // g = (p-1)/(t-1) groups, each covered for t-sets.
    struct GroupSplit {
        std::vector<int> sizes;
        long estimate = 0;
    };
    std::optional<GroupSplit> chooseGroupSplit() const {
        const int groups = (p_ - 1) / (t_ - 1);
        if (groups < 2)
            return std::nullopt;
        GroupSplit split{CheapestSplit(n_, groups, [&](int a) { return coveringEstimate(a); })};
        for (int size : split.sizes)
            split.estimate += coveringEstimate(size);
        return split;
    }
    Plan buildGroupSplit(const GroupSplit& split, double seconds) {
        return coverGroups(ConsecutiveGroups(split.sizes), seconds);
    }

    // A covering of the t-sets of the first a positions, and "t if (p-t+1)" on the others:
    // fewer than t drawn numbers among the first a leave p-t+1 among the others.
    struct CoveringPlusRest {
        int a = 0;
        long estimate = 0;
    };
    std::optional<CoveringPlusRest> chooseCoveringPlusRest() const {
        const int q = p_ - t_ + 1;
        if (q < t_ || q >= p_)
            return std::nullopt;
        std::optional<CoveringPlusRest> best;
        for (int a = t_; a < n_ - q; ++a) {
            const int b = n_ - a;
            if (Binomial(a, t_) > kMostCountedSets || !Searchable({b, m_, t_, q}))
                continue;
            // The estimates were measured with the bound a row's count of p-sets gives (or
            // Schönheim's, Füredi, Székely and Zubor's); the stronger Turán bound would move
            // the split away from the measured best.
            const int bound = q == t_   ? SchoenheimBound(b, m_, t_)
                              : t_ == 2 ? FurediSzekelyZuborBound(b, m_, q)
                                        : CountingBound(b, m_, t_, q);
            const long estimate = coveringEstimate(a) + 2L * bound;
            if (!best || estimate < best->estimate)
                best = CoveringPlusRest{a, estimate};
        }
        return best;
    }
    Plan buildCoveringPlusRest(const CoveringPlusRest& choice, double seconds) {
        const int q = p_ - t_ + 1;
        const int a = choice.a;
        const Mask first = ConsecutiveGroups({a}).front();
        Plan plan{coverGroup(first, seconds / 3), BuildMethod::CoveringPlusRest};
        for (Mask row :
             search({n_ - a, m_, t_, q}, seconds - seconds / 3, published(n_ - a, t_, q), false))
            plan.rows.push_back(row << a);
        return plan;
    }

    Plan coverGroups(const std::vector<Mask>& groups, double seconds) {
        long total = 0;
        for (Mask g : groups)
            total += coveringEstimate(Count(g));
        Plan plan{{}, BuildMethod::GroupSplit};
        for (Mask g : groups) {
            const double share =
                total > 0 ? static_cast<double>(coveringEstimate(Count(g))) / total : 0;
            for (Mask row : coverGroup(g, seconds * share))
                plan.rows.push_back(row);
        }
        return plan;
    }

    const WheelTask& task_;
    const BuildOptions& options_;
    std::vector<int> positions_;
    int n_, m_, t_, p_;
    Clock::time_point start_, deadline_;
    Random random_;
    bool cancelled_ = false;
    bool cutShort_ = false;
    int searches_ = 0;
};

}  // namespace

WheelFacts FactsOf(const WheelTask& task) {
    const int n = Count(task.rest());
    const int m = task.freeSlots();
    WheelFacts facts;
    const LowerBoundOf bound = BestLowerBound(n, m, task.guarantee.t, task.guarantee.p);
    facts.lowerBound = bound.rows;
    facts.lowerBoundKind = bound.kind;
    facts.sameAsPSix = task.rest() == kAllNumbers && task.guarantee.p < kRowSize;
    if (m == kRowSize)
        facts.bestKnown = BestKnownSize(n, task.guarantee.t, task.guarantee.p);
    facts.conditionProbability = ConditionProbability(n, task.guarantee.p);
    return facts;
}

BuiltWheel BuildWheel(const WheelTask& task, const BuildOptions& options) {
    return Builder(task, options).run();
}

double Coverage(const std::vector<Mask>& rows, const WheelTask& task) {
    // A draw with j of its numbers among the n the guarantee speaks of is served when some row
    // holds t of those j: when the j-set is no hole of "t if j". Each j-set stands for the
    // C(59-n, 6-j) ways to draw the other numbers.
    const int n = Count(task.rest());
    std::uint64_t draws = 0, served = 0;
    for (int j = task.guarantee.p; j <= kRowSize && j <= n; ++j) {
        const std::uint64_t ways = Binomial(kHighestNumber - n, kRowSize - j);
        const Verification check = Verify(rows, task.rest(), task.guarantee.t, j);
        draws += Binomial(n, j) * ways;
        served += (Binomial(n, j) - check.holes) * ways;
    }
    return draws > 0 ? static_cast<double>(served) / static_cast<double>(draws) : 0;
}

std::optional<KeptRowFault> KeptRowsFault(const std::vector<Mask>& rows, const WheelTask& task) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KeptRowFault fault{i + 1, rows[i] & ~task.pool, task.keys & ~rows[i]};
        if (fault.outside || fault.missingKeys)
            return fault;
    }
    return std::nullopt;
}

Verification CheckWheel(const std::vector<Mask>& rows, const WheelTask& task,
                        const std::function<bool()>& cancelled) {
    // A row of five numbers can still meet every p-set it should; it is not a row to play.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Count(rows[i]) != kRowSize || (rows[i] & ~kAllNumbers)) {
            Verification refused;
            refused.complete = true;
            refused.faultyRow = i + 1;
            return refused;
        }
    return Verify(rows, task.rest(), task.guarantee.t, task.guarantee.p, cancelled);
}

}  // namespace zw::wheel
