#pragma once
// The tip sheet's own operations: locking a row by its label, and clearing the unlocked rows.
#include "form/Form1.h"

namespace zw {

// A row (0..11) is locked while its label is red; the lock is not stored.
bool RowLocked(TForm1& form, int row);

// A click on a row label: window-text colour becomes red, any other colour window-text.
void Label30Click(TForm1& form, Control& rowLabel);

// Empties the fields, hits and sum of every unlocked row, then checks the sheet (with the checks
// switched on for that one run).
void SpeedButton11Click(TForm1& form);

// "Löschen aller Tipps": asks first (message lines 50 and 51).
void Loeschendertipp(TForm1& form);

// The repeated-number rule of a tip field, once its number is typed whole (the field is left, or
// the command line set it): a number that another field of the row holds already is emptied, as
// a number outside 1..59 is, and the second status panel names the number and the row.
void EmptyRepeatedNumber(TForm1& form, std::string_view field);

}  // namespace zw
