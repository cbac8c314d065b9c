#pragma once
// Importing a draw-history CSV into the database: one operation for the window and the command
// line.
#include <string>

#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "form/Form1.h"

namespace zw {

// Merges the CSV at path into the database (see MergeCsvDraws), reports what it stored in the
// second status panel ("n neue Ziehungen gespeichert, m schon vorhanden, k nicht übernommen")
// and names, in one message box, the rows it skipped and the rows it stored on a day that is
// neither Wednesday nor Saturday. A bad row throws ConversionError with its line number, and
// nothing is written.
ImportResult ImportDrawFile(TForm1& form, const std::string& path);

// Why the row was skipped, in the form's language.
std::string SkippedRowText(const TForm1& form, const SkippedRow& row);

}  // namespace zw
