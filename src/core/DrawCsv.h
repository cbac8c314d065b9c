#pragma once
// Draw histories as CSV: read for the import, written for the export.
#include <string>
#include <vector>

#include "core/Ziehung.h"

namespace zw {

// A CSV with a header naming at least "DrawDate", "Ball 1" .. "Ball 6" and "Bonus Ball" (other
// columns ignored). Dates: yyyy-mm-dd, dd-Mon-yyyy or dd.mm.yyyy. A bad row throws
// ConversionError naming its line; nothing is returned then.
std::vector<TZiehung> ParseDrawCsv(const std::string& text);
std::vector<TZiehung> ReadDrawCsvFile(const std::string& path);  // IoError when unreadable

std::string WriteDrawCsv(const std::vector<TZiehung>& draws);

struct ImportResult {
    int added = 0;
    int kept = 0;
    int total = 0;
};

// Merges rows into the database at databasePath: every row of a date not yet stored goes in at
// its place in date order (rows of one date in file order); rows of a stored date are kept out.
// The database is read afresh and rewritten under its lock (ChangeDrawFile), as a complete copy
// that replaces it atomically; a missing database is created.
ImportResult MergeDraws(const std::string& databasePath, const std::vector<TZiehung>& rows);

}  // namespace zw
