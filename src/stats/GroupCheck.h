#pragma once
// The comparison of six tip places with the draw in Zahl, as the row check Zettelcheck makes it,
// for places that are already numbers. The group statistics leave its result for the last group
// they tested in the check state.
#include <array>

#include "core/Form1.h"

namespace zw {

// Sets Treffer[1..8], Gewinn (places equal to a main number, counted per main number) and
// Zusatz (some place equals the bonus).
void VergleichMitZahl(TForm1& form, const std::array<int, 6>& places);

}  // namespace zw
