#pragma once
// The review of the pool in the number-selection dialog: a fresh dialog shows each number with
// its count of entries; OK keeps the pool, "Rechnen" rebuilds it from the dialog's ticks and
// weights, any other way of closing abandons the calculation.
#include "form/Form1.h"
#include "generator/Form6Host.h"
#include "generator/NumberPool.h"

namespace zw {

// False when the calculation is abandoned. A weight that is not a whole number makes the rebuild
// throw ConversionError.
bool ReviewPool(TForm1& form, Form6Host& dialogs, NumberPool& pool);

}  // namespace zw
