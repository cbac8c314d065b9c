#pragma once
// The same chances for as many distinct rows chosen at random. For any one outcome exactly
// OutcomesPerRow/53 of the 45,057,474 rows win a class (the table's count read the other way
// round), so R distinct random rows miss them all with the hypergeometric chance
// C(N - w, R) / C(N, R): closed form, no sampling.
#include <array>
#include <cstdint>

#include "odds/PrizeTable.h"

namespace zw::odds {

struct RandomRowChances {
    std::array<double, kPrizeClasses> atLeastOne{};  // some row wins this class
    std::array<double, kPrizeClasses> best{};        // the best class over the rows is this one
    double anyPrize = 0;
    double anyCash = 0;
};

// The chance that none of `rows` distinct random rows is among `winning` given rows of all
// 45,057,474.
double ChanceNoneAmong(std::uint64_t winning, std::uint64_t rows);

RandomRowChances RandomRows(std::uint64_t rows);

}  // namespace zw::odds
