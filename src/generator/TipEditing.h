#pragma once
// Editing one row of the tip sheet through the number-selection dialog: by ticking numbers or by
// the dialog's random animation.
#include "form/Form1.h"
#include "generator/Form6Host.h"

namespace zw {

// Tipp1EditClick .. Tipp12EditClick: the edit button of row 1..12.
void TippEditClick(TForm1& form, Form6Host& dialog, int row);

// Edits the fields "Edit<Anfang>" .. "Edit<Ende>" through the dialog: shows their numbers
// ticked and yellow, and on OK writes the ticked numbers back in ascending order.
void TippEdit(TForm1& form, Form6Host& dialog, int Anfang, int Ende);

}  // namespace zw
