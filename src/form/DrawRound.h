#pragma once
// On a night of two rounds the file holds two records of one date, in round order. The draw
// labels look alike for both, so the window says which round is in view.
#include <string>

#include "form/Form1.h"

namespace zw {

// 1 or 2 (or more) when the draw in view shares its date with another record; 0 on a night of
// one draw, with no draw in view, or when the file cannot be read.
int RoundOfDrawInView(const TForm1& form);

// "1. Ziehung", "2. Ziehung": the label beside the draw in view.
std::string RoundText(const TForm1& form, int round);

}  // namespace zw
