#pragma once
// The odds count over the game's prize classes and prize table (lotto/Prizes.h), by the names
// they use.
#include "lotto/Prizes.h"

namespace zw::odds {

using lotto::Index;
using lotto::Info;
using lotto::kBonusBalls;
using lotto::kDraws;
using lotto::kOutcomes;
using lotto::kPrizeClasses;
using lotto::OutcomesPerRow;
using lotto::PrizeClass;
using lotto::PrizeClassInfo;
using lotto::PrizeKind;
using lotto::PrizeTable;

}  // namespace zw::odds
