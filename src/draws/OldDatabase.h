#pragma once
#include <string>

namespace zw {

// Start-up conversion: when home has no "ZahlenUK.dat" but an old "Zahlen.dat" of 16-byte
// records, writes "ZahlenUK.dat" with the same records. Returns whether a conversion was made.
// A conversion that fails (unreadable old file, full disk) throws IoError saying so and creates
// nothing, so the next start tries again.
bool KonvertiereAltdatei(const std::string& home);

// True while an old "Zahlen.dat" waits for its conversion: then no empty "ZahlenUK.dat" may be
// made in its place, or the old history would never be converted.
bool AltdateiWartet(const std::string& home);

}  // namespace zw
