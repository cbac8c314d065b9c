#pragma once
#include <string>

namespace zw {

// Start-up conversion: when home has no "ZahlenUK.dat" but an old "Zahlen.dat" of 16-byte
// records, writes "ZahlenUK.dat" with the same records. Errors are not reported (start-up goes
// on); returns whether a conversion was made.
bool KonvertiereAltdatei(const std::string& home);

}  // namespace zw
