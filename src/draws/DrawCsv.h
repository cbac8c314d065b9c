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

// A row of the CSV with the number of its line, so that a report can name it.
struct CsvDraw {
    TZiehung draw;
    int line = 0;
};
std::vector<CsvDraw> ParseDrawCsvRows(const std::string& text,
                                      double latestDate = kLastRepresentableDate);
std::vector<CsvDraw> ReadDrawCsvRows(const std::string& path,
                                     double latestDate = kLastRepresentableDate);

std::string WriteDrawCsv(const std::vector<TZiehung>& draws);

}  // namespace zw
