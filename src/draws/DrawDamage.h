#pragma once
// Records of the draw file that no writer of ours makes: a date that is not a day the pickers can
// show, a number outside 1..59, a main number twice, a date before that of a record ahead of it,
// a third round of a night or one draw twice in a night (DrawNights.h). Such a record comes from a
// damaged disk, a foreign tool or a hostile file. It is named to the user, and nothing is merged
// into a file that holds one, since date order and duplicate checks mean nothing there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draws/Ziehung.h"
#include "platform/ErrorValue.h"

namespace zw {

struct DamagedRecord {
    std::int64_t index = 0;  // position in the file, counted from 0 like the draw in view
    ErrorValue reason;
};

// Why the record is damaged, or nullopt when it is sound.
std::optional<ErrorValue> RecordDamage(const TZiehung& draw);

// The damaged records in file order. A record dated before a sound record ahead of it is out of
// date order: the positioning, the steps and the replays all rely on that order. A file that
// ends partialBytes into a record (cut short by a crash or a copy) has that fragment named last,
// at the index after the whole records.
std::vector<DamagedRecord> DamagedRecords(const std::vector<TZiehung>& draws,
                                          std::size_t partialBytes = 0);

// "Position 3: ...; Position 7: ..." for the first few, and how many more there are.
ErrorValue DamageList(const std::vector<DamagedRecord>& damaged);

}  // namespace zw
