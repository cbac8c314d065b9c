#pragma once
// The sheet check: every complete tip row is sorted, summed and compared with the draw in Zahl;
// hits are coloured, the hits label written and the rows tallied by hit class in Statistik.
#include "form/Form1.h"

namespace zw {

// While sortieren is off only Statistik is reset.
void Komplettcheck(TForm1& form);

// The hits label's text of the last comparison: "5" or "5 + B".
std::string HitsText(const TForm1& form);

}  // namespace zw
