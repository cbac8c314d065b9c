#pragma once
#include "form/Form1.h"

namespace zw {

// The cross-sum distribution: how many draws of the window had each sum of their six main
// numbers, from the smallest to the largest sum seen.
void SpeedButton9Click(TForm1& form);

}  // namespace zw
