#pragma once
// Rewrites of the whole draw database, exclusive between programs.
#include <functional>
#include <string>
#include <vector>

#include "draws/DrawFileWrite.h"
#include "draws/Ziehung.h"

namespace zw {

// Under the database's lock: reads the file afresh (a missing file is empty), lets change edit
// the draws, and when change returns true puts the complete new file in place of the old one
// (ReplacementFile). Another program's change made before the lock is therefore never lost.
// A missing "ZahlenUK.dat" is not made while an old "Zahlen.dat" beside it waits for its
// conversion at the next start: IoError says so.
void ChangeDrawFile(const std::string& path,
                    const std::function<bool(std::vector<TZiehung>&)>& change);

// Creates an empty draw file at path under its lock unless one is there by then.
void CreateDrawFileIfMissing(const std::string& path);

}  // namespace zw
