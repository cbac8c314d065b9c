#pragma once
// Start-up names the damaged records of the database once, so the player knows why a statistic
// looks odd and why an import is refused.
#include "form/Form1.h"

namespace zw {

// One message naming the damaged records of the database, if it has any; nothing when the
// database is missing (the positioning says so).
void MeldeBeschaedigteDatensaetze(TForm1& form);

}  // namespace zw
