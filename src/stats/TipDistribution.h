#pragma once
#include "form/Form1.h"

namespace zw {

// How often each number stands on the tip sheet, counted in sheet order up to the first field
// that holds no number.
void Button6Click(TForm1& form);

}  // namespace zw
