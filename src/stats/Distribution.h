#pragma once
#include "form/Form1.h"

namespace zw {

// The number distribution: how often each number 1..59 came as a main number or bonus in the
// date window (start date included), with the average cross sum in the caption.
void SpeedButton2Click(TForm1& form);

}  // namespace zw
