#pragma once
#include <string>
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "form/Form1.h"

namespace zw {

// Merges the CSV at path into the database (ImportDrawFile); when it stored any draw, the view
// moves to the newest stored draw and the number distribution is shown afresh. The second status
// panel keeps the import's report.
ImportResult ImportDrawsFrom(TForm1& form, const std::string& path);

// "Datei → Ziehungen importieren …": a CSV chosen in a file dialog is imported as above.
void ZiehungenImportierenClick(TForm1& form);

}  // namespace zw
