#include "wheel/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zw::wheel {

namespace {

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

struct LottoRecord {
    int v, t, p, size;
    bool provenOptimal;
};

// Published lotto designs with six numbers a row (t < p).
constexpr LottoRecord kLottoRecords[] = {
    {59, 2, 6, 27, true},  // Cushing and Stewart 2023
    {49, 3, 6, 163, false},
    {27, 3, 4, 86, false},
};

}  // namespace

std::optional<int> BestKnownSize(int v, int t, int p) {
    if (t == p) {
        if (v <= kRowSize)
            return 1;
        for (const CoveringRecord& r : CoveringRecords())
            if (r.t == t && r.v == v)
                return r.size;
        return std::nullopt;
    }
    for (const LottoRecord& r : kLottoRecords)
        if (r.v == v && r.t == t && r.p == p)
            return r.size;
    return std::nullopt;
}

bool ProvenOptimal(int v, int t, int p) {
    if (t == p) {
        if (v <= kRowSize)
            return true;
        for (const CoveringRecord& r : CoveringRecords())
            if (r.t == t && r.v == v)
                return r.provenOptimal;
        return false;
    }
    for (const LottoRecord& r : kLottoRecords)
        if (r.v == v && r.t == t && r.p == p)
            return r.provenOptimal;
    return false;
}

int SchoenheimBound(int n, int m, int t) {
    std::int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i)
        bound = ceilDiv(bound * (n - i), m - i);
    return static_cast<int>(bound);
}

int FurediSzekelyZuborBound(int n, int m, int p) {
    // best[j][s]: the least sum of a*ceil((a-1)/(m-1)) over j parts adding up to s.
    const int parts = p - 1;
    const std::int64_t none = std::numeric_limits<std::int64_t>::max() / 4;
    std::vector<std::vector<std::int64_t>> best(static_cast<std::size_t>(parts + 1),
                                                std::vector<std::int64_t>(n + 1, none));
    best[0][0] = 0;
    for (int j = 1; j <= parts; ++j)
        for (int s = 0; s <= n; ++s)
            for (int a = 0; a <= s; ++a) {
                const std::int64_t before = best[static_cast<std::size_t>(j - 1)][s - a];
                if (before == none)
                    continue;
                const std::int64_t cost = a <= 1 ? 0 : a * ceilDiv(a - 1, m - 1);
                auto& cell = best[static_cast<std::size_t>(j)][s];
                cell = std::min(cell, before + cost);
            }
    return static_cast<int>(ceilDiv(best[static_cast<std::size_t>(parts)][n], m));
}

int TuranBound(int n, int m, int t, int p) {
    if (n < p || m < t)
        return 0;
    std::int64_t sets = 0;
    if (t == 2) {
        // The fewest pairs meeting every p-set: p-1 cliques of nearly equal size.
        for (int part = 0; part < p - 1; ++part) {
            const std::int64_t size = n / (p - 1) + (part < n % (p - 1) ? 1 : 0);
            sets += size * (size - 1) / 2;
        }
    } else {
        sets = 1;
        for (int k = p + 1; k <= n; ++k)
            sets = ceilDiv(sets * k, k - t);
    }
    return static_cast<int>(ceilDiv(sets, static_cast<std::int64_t>(Binomial(m, t))));
}

int CountingBound(int n, int m, int t, int p) {
    // One row serves the p-sets it meets in at least t numbers.
    std::uint64_t served = 0;
    for (int j = t; j <= std::min(m, p); ++j)
        served += Binomial(m, j) * Binomial(n - m, p - j);
    return static_cast<int>((Binomial(n, p) + served - 1) / served);
}

LowerBoundOf BestLowerBound(int n, int m, int t, int p) {
    if (n < p)
        return {0, "count"};
    if (t == p)
        return {n <= m ? 1 : SchoenheimBound(n, m, t), "schoenheim"};
    LowerBoundOf best{CountingBound(n, m, t, p), "count"};
    const auto consider = [&best](int rows, const char* kind) {
        if (rows > best.rows)
            best = {rows, kind};
    };
    if (t == 2)
        consider(FurediSzekelyZuborBound(n, m, p), "fueredi-szekely-zubor");
    consider(TuranBound(n, m, t, p), "turan");
    return best;
}

int LowerBound(int n, int m, int t, int p) {
    return BestLowerBound(n, m, t, p).rows;
}

double ConditionProbability(int v, int p) {
    std::uint64_t favourable = 0;
    for (int j = p; j <= kRowSize; ++j)
        favourable += Binomial(v, j) * Binomial(kHighestNumber - v, kRowSize - j);
    return static_cast<double>(favourable) /
           static_cast<double>(Binomial(kHighestNumber, kRowSize));
}

}  // namespace zw::wheel
