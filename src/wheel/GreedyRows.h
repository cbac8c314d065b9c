#pragma once
// The greedy completion: while a p-set is left open, a row that serves it, grown number by number
// towards the most further holes. Every start of the search is completed this way, so every
// wheel the search holds is complete.
#include <vector>

#include "wheel/HoleCounts.h"

namespace zw::wheel {

// A row that serves the given hole, grown number by number towards the most further holes.
Mask GreedyRow(const HoleCounts& counts, const SearchSpace& s, Mask hole, Random& random);

// Adds greedy rows to rows (and counts) until no hole is left.
void CompleteGreedily(HoleCounts& counts, const SearchSpace& s, std::vector<Mask>& rows,
                      Random& random);

// The rows with greedy rows added for every p-set they leave open.
std::vector<Mask> CompletedGreedily(std::vector<Mask> rows, const SearchSpace& s, Random& random);

}  // namespace zw::wheel
