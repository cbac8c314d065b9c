#pragma once
#include "core/Form1.h"

namespace zw {

// The number distribution over the date window into Series2.
void SpeedButton2Click(TForm1& form);

}  // namespace zw
