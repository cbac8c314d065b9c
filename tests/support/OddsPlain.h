#pragma once
// The odds of a set of rows counted the plain way: every draw, every row, every bonus ball.
// Slow; the reference the enumeration is checked and measured against.
#include <span>

#include "odds/OutcomeCounts.h"

namespace zw::odds {

OutcomeCounts CountOutcomesPlain(std::span<const RowMask> rows);

}  // namespace zw::odds
