#pragma once
// Changes of the draw database by hand: where a typed-in draw goes, and the file written as a
// complete copy that replaces the database in one step, also when the new draw only goes at the
// end, so that a failed write never leaves a part of a record behind. The database stays in
// ascending date order.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

// Before this day the game had no Wednesday draws: a rewrite drops stored Wednesday records of
// that time.
extern const double kFirstWednesdayDraw;  // 04.06.1986

struct EntryPlacement {
    enum class Kind {
        Append,   // after every stored draw
        Insert,   // in front of the record at index
        Replace,  // in place of the record at index
    };
    Kind kind = Kind::Append;
    std::size_t index = 0;
};

// Asked when the new draw's date holds two rounds and the dialog was not opened on one of
// them: the indexes of the rounds in file order; the answer is 1 or 2, or nothing to give up.
using ChooseRound = std::function<std::optional<int>(const std::vector<std::size_t>& rounds)>;

// Where the record goes. It replaces at most one stored draw: the one the dialog was opened on
// (startIndex) when the date is still that draw's, otherwise the only draw of its date or the
// round chooseRound names. With addRound it joins the draws of its date instead. Throws
// ConversionError when the entry cannot be made (a third round, a round that is not 1 or 2);
// returns nothing when the user gave up the choice.
std::optional<EntryPlacement> PlaceEntry(const std::vector<TZiehung>& stored,
                                         const TZiehung& record,
                                         std::optional<std::size_t> startIndex, bool addRound,
                                         const ChooseRound& chooseRound);

// The records after the entry. Inserting or replacing drops the Wednesday records from before
// 04.06.1986; appending keeps every stored record.
std::vector<TZiehung> RecordsAfterEntry(const std::vector<TZiehung>& stored, const TZiehung& record,
                                        const EntryPlacement& placement);

// Puts records in place of the database's draws in one atomic step, under the database's lock.
// readBefore is what the edit was made on: when another program changed the file since, nothing
// is written and IoError says so. On any failure the database is as it was.
void RewriteDatabase(const std::string& database, const std::vector<TZiehung>& readBefore,
                     const std::vector<TZiehung>& records);

}  // namespace zw
