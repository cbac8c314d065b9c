#pragma once
// On a night of two rounds the file holds two records of one date, in round order. The draw
// labels look alike for both, so the window says which round is in view.
#include "core/Form1.h"

namespace zw {

// 1 or 2 (or more) when the draw in view shares its date with another record; 0 on a night of
// one draw, with no draw in view, or when the file cannot be read.
int RoundOfDrawInView(const TForm1& form);

}  // namespace zw
