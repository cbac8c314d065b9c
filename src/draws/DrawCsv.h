#pragma once
// Draw histories as CSV: read for the import, written for the export.
#include <string>
#include <vector>

#include "draws/Dates.h"
#include "draws/Ziehung.h"

namespace zw {

// A CSV with a header naming at least "DrawDate", "Ball 1" .. "Ball 6" and "Bonus Ball" (other
// columns ignored), in UTF-8 (with or without byte-order mark) or UTF-16, with any line ends.
// Dates: yyyy-mm-dd, dd-Mon-yyyy or dd.mm.yyyy, always with four-digit years, from the first
// draw (19.11.1994) to latestDate (the caller's today). Rows come back in file order, except that
// the rows of one date follow a "DrawNumber" column where there is one (the operator's own
// history lists the newest draw first). A bad row throws ConversionError naming its line;
// nothing is returned then.
std::vector<TZiehung> ParseDrawCsv(const std::string& text,
                                   double latestDate = kLastRepresentableDate);
// IoError when unreadable or a folder.
std::vector<TZiehung> ReadDrawCsvFile(const std::string& path,
                                      double latestDate = kLastRepresentableDate);

std::string WriteDrawCsv(const std::vector<TZiehung>& draws);

struct ImportResult {
    int added = 0;
    int kept = 0;
    int total = 0;
};

// Merges rows into a history in date order: every row of a date the history does not hold yet
// goes in at its place (rows of one date in the order given); rows of a held date are left out.
ImportResult MergeNewDates(std::vector<TZiehung>& history, const std::vector<TZiehung>& rows);

// Merges rows into the database at databasePath: every row of a date not yet stored goes in at
// its place in date order (rows of one date in file order); rows of a stored date are kept out.
// The database is read afresh and rewritten under its lock (ChangeDrawFile), as a complete copy
// that replaces it atomically; a missing database is created.
ImportResult MergeDraws(const std::string& databasePath, const std::vector<TZiehung>& rows);

}  // namespace zw
