#pragma once
#include "core/Form1.h"

namespace zw {

// Seeds the program's random generator from the performance counter.
void Randomize(TForm1& form);

}  // namespace zw
