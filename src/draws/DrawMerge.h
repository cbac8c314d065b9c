#pragma once
// Merging draw rows (from a CSV) into a history or into the database, night by night.
#include <string>
#include <vector>

#include "draws/DrawCsv.h"
#include "draws/Ziehung.h"

namespace zw {

// Why a row was neither added nor found stored already.
enum class SkipReason {
    NightFull,        // its night holds two other rounds
    RepeatedInFile,   // an earlier row of the file brought the same draw
    OtherDrawStored,  // a night of one draw (before 10.06.2026) holds another draw
};

struct SkippedRow {
    int line = 0;
    double date = 0;
    SkipReason reason = SkipReason::NightFull;
};

struct ImportResult {
    int added = 0;
    int kept = 0;  // rows whose draw was stored already
    int total = 0;
    std::vector<SkippedRow> skipped;
    std::vector<CsvDraw> offDays;  // rows added on a day that is neither Wednesday nor Saturday
};

// Merges rows into a history in date order, night by night (DrawNights.h): a row whose draw its
// night holds is kept; a row its night lacks goes in at its place, between the stored rounds as
// the rows order them; a stored draw is never replaced. A night before 10.06.2026 that holds a
// draw takes no other, and no night takes a third round or a draw twice: such rows are skipped.
ImportResult MergeDrawRows(std::vector<TZiehung>& history, const std::vector<CsvDraw>& rows);
// Merges only the rows of dates the history does not hold yet, at their places (rows of one date
// in the order given); rows of a held date count as kept. The service's history grows so.
ImportResult MergeNewDates(std::vector<TZiehung>& history, const std::vector<TZiehung>& rows);

// Merges rows into the database at databasePath as MergeDrawRows does. The database is read
// afresh and rewritten under its lock (ChangeDrawFile), as a complete copy that replaces it
// atomically; a missing database is created.
ImportResult MergeCsvDraws(const std::string& databasePath, const std::vector<CsvDraw>& rows);
// The same for rows without line numbers (each counts as its place in rows, from 1).
ImportResult MergeDraws(const std::string& databasePath, const std::vector<TZiehung>& rows);

}  // namespace zw
