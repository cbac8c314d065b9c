#pragma once
#include "form/Form1.h"

namespace zw {

// "Datei → Ziehungen importieren …": a CSV chosen in a file dialog is merged into the database,
// then the view and the number distribution are shown afresh.
void ZiehungenImportierenClick(TForm1& form);

}  // namespace zw
