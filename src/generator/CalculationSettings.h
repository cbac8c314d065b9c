#pragma once
// The calculation options live in the controls of the page "Berechnung". These are the spin
// buttons' interlocks: pressing or releasing a spin arrow narrows the partner's range so that the
// minimum even and odd counts together stay at six or less and the minimum overlap stays at or
// below the maximum overlap. Typing into the fields bypasses them.
#include "form/CalculationOptions.h"
#include "form/Form1.h"

namespace zw {

// Max of UpDown15 := 6 - position of UpDown16 (press and release).
void UpDown15MouseDown(TForm1& form);
inline void UpDown15MouseUp(TForm1& form) {
    UpDown15MouseDown(form);
}
// Max of UpDown16 := 6 - position of UpDown15 (press and release).
void UpDown16MouseDown(TForm1& form);
inline void UpDown16MouseUp(TForm1& form) {
    UpDown16MouseDown(form);
}
// Max of UpDown9 := position of UpDown3, then Min of UpDown3 := position of UpDown9.
void UpDown3MouseDown(TForm1& form);
// Min of UpDown3 := position of UpDown9.
void UpDown9MouseUp(TForm1& form);

// The run budget of the calculation: UpDown7 counts thousands of attempts.
inline void TakeRunBudget(TForm1& form) {
    form.LaufMax = CalculationOptions(form).BudgetThousands() * 1000;
}

}  // namespace zw
