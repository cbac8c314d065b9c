#pragma once
// How few rows a guarantee can need (lower bounds), the best sizes published, and how often the
// guarantee's condition occurs in a real draw.
#include <optional>
#include <vector>

#include "wheel/Numbers.h"

namespace zw::wheel {

struct CoveringRecord {
    int t;
    int v;
    int size;
    bool provenOptimal;
};

// Best-known C(v,6,t) for 2 <= t <= 5.
const std::vector<CoveringRecord>& CoveringRecords();

// The best published number of rows of six for "t if p" on v numbers, if one is known: the
// covering records for t = p, and the few published lotto designs for t < p.
std::optional<int> BestKnownSize(int v, int t, int p);
// Whether that size is proven to be the least possible.
bool ProvenOptimal(int v, int t, int p);

// A lower bound for rows of m numbers guaranteeing "t if p" on n numbers, and which argument
// gave it ("schoenheim", "fueredi-szekely-zubor", "turan" or "count"): Schönheim's bound for
// t = p; for t < p the largest of the Füredi-Székely-Zubor bound (t = 2), the Turán bound and
// the count of p-sets one row can serve.
struct LowerBoundOf {
    int rows = 0;
    const char* kind = "count";
};
LowerBoundOf BestLowerBound(int n, int m, int t, int p);
int LowerBound(int n, int m, int t, int p);
int SchoenheimBound(int n, int m, int t);
int FurediSzekelyZuborBound(int n, int m, int p);
// The t-sets a wheel covers must meet every p-set, so there are at least T(n,p,t) of them (the
// Turán number), and a row covers C(m,t): T(n,p,t) from T(p,p,t) = 1 by the recursion of
// Katona, Nemetz and Simonovits, T(n) >= ceil(n T(n-1) / (n-t)); for t = 2 Turán's own
// theorem gives it exactly.
int TuranBound(int n, int m, int t, int p);
// The p-sets of n numbers over the most one row of m numbers serves.
int CountingBound(int n, int m, int t, int p);

// The chance that at least p of the six numbers drawn from 1..59 fall among v given numbers.
double ConditionProbability(int v, int p);

}  // namespace zw::wheel
