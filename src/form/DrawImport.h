#pragma once
// Importing a draw-history CSV into the database: one operation for the window and the command
// line.
#include <string>

#include "draws/DrawCsv.h"
#include "form/Form1.h"

namespace zw {

// Merges the CSV at path into the database (see MergeDraws) and reports
// "n neue Ziehungen, m schon vorhanden" in the second status panel. A bad row throws
// ConversionError with its line number, and nothing is written.
ImportResult ImportDrawFile(TForm1& form, const std::string& path);

}  // namespace zw
