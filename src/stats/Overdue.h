#pragma once
#include "form/Form1.h"

namespace zw {

// The overdue numbers: for each number 1..59, how many draws of the window ago it last came
// (1: in the last draw; the number of draws plus 1: never).
void Button5Click(TForm1& form);

}  // namespace zw
