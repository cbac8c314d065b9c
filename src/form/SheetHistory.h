#pragma once
// "Bearbeiten → Rückgängig": the tip sheet as it was before each operation that replaced its rows
// (a calculation, clearing, loading a tip file, a row written by the number-selection dialog),
// several steps deep. Such an operation calls RememberSheet before it changes anything.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "form/SheetSteps.h"

namespace zw {

class TForm1;

SheetSnapshot TakeSheet(const TForm1& form);

// The hook of every operation that replaces rows or the ticket number: call it before the change.
void RememberSheet(TForm1& form);

// Puts the rows, the locks and the ticket number of the snapshot on the sheet and checks the rows
// against the draw in view.
void PutBackSheet(TForm1& form, const SheetSnapshot& snapshot);

// Whether Rückgängig would change the sheet: the front end offers it and a kept snapshot differs
// from the sheet now.
bool CanUndoSheet(const TForm1& form);

// Tells the user that Ctrl+Z brings the rows back, for operations that left rows empty.
std::string UndoHint(const TForm1& form);

// "Rückgängig" (Ctrl+Z): puts back the newest kept sheet that differs from the sheet now, checks
// the rows against the draw in view and says so in the second status panel. With nothing to put
// back, or while a calculation runs, it says why and changes nothing.
void Rckgngig1Click(TForm1& form);

}  // namespace zw
