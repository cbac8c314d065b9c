#pragma once
// The row comparison every check is built on: six tip values against the draw held in Zahl. The
// result is left in the form's check state (Gewinn, Zusatz, Treffer).
#include <array>
#include <string>

#include "form/Form1.h"

namespace zw {

// Each tip text is converted when it is compared, draw position outer, tip place inner; the
// first text that is not a whole number ends the comparison, keeping what was counted before it.
void Zettelcheck(TForm1& form, const std::array<std::string, 6>& tipTexts);
// The same for values that are numbers already (as their decimal texts would compare).
void Zettelcheck(TForm1& form, const std::array<int, 6>& tip);

// The six field texts of tip row 0..11.
std::array<std::string, 6> RowTexts(TForm1& form, int row);

}  // namespace zw
