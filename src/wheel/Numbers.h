#pragma once
// The wheels count on the game's number masks (lotto/Numbers.h) under the short names they use.
#include "lotto/Numbers.h"

namespace zw::wheel {

using Mask = lotto::Mask;

using lotto::Binomial;
using lotto::Bit;
using lotto::Count;
using lotto::ForEachSubset;
using lotto::kAllNumbers;
using lotto::kHighestNumber;
using lotto::Lowest;
using lotto::MaskOf;
using lotto::NumbersOf;
using lotto::NumbersText;
inline constexpr int kRowSize = lotto::kNumbersPerRow;

}  // namespace zw::wheel
