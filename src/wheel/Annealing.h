#pragma once
// Simulated annealing on the number of holes with a fixed number of rows (Nurmela and
// Östergård): a move exchanges one number of one row, scored incrementally and kept by the
// Metropolis rule. The descent lowers the number of rows after every success.
#include <vector>

#include "wheel/HoleCounts.h"
#include "wheel/SearchStarts.h"

namespace zw::wheel {

// A constant low temperature: measured on C(16..30,6,3) it beats the cooling schedules tried,
// since the descent restarts at every row count anyway. 0.3 against 0.15: with 30 s each,
// C(16), C(19), C(20) and C(28..30,6,3) came out 1 to 3 rows smaller, and every C(v,6,2)
// stayed at its record.
constexpr double kAnnealingTemperature = 0.3;

// One move: a random hole, a row near it (or any row past the first fixed ones), one of its
// numbers exchanged for one of the hole's, kept by the Metropolis rule. near is scratch space.
void AnnealMove(HoleCounts& counts, std::vector<Mask>& rows, std::size_t fixed,
                const SearchSpace& s, Random& random, double temperature,
                std::vector<std::size_t>& near);

// Lowers the number of rows from a start as far as the limits allow, never below the start's
// fixed rows and never touching them. It plans for the work allowed, and stops there too when
// told to; otherwise it goes on until the deadline.
SearchResult Descend(Start start, const SearchSpace& space, Random& random,
                     const SearchLimits& limits, std::uint64_t allowed, bool stopWhenSpent);

}  // namespace zw::wheel
