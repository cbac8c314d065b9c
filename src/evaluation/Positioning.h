#pragma once
#include "core/Form1.h"

namespace zw {

// Makes the draw at the date of DateTimePicker1 the draw in view and checks the tip sheet.
void SpeedButton5Click(TForm1& form);

}  // namespace zw
