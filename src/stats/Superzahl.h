#pragma once
#include "form/Form1.h"

namespace zw {

// How many draws ago each Superzahl digit 0..9 last came (0: not since the start), counted from
// 1 August 1995 at the earliest.
void Button8Click(TForm1& form);

}  // namespace zw
