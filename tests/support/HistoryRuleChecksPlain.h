#pragma once
// The history tests read the plain way, record by record from the file with each value compared
// as its decimal text. Too slow for the calculation; kept as the reference the fast tests are
// measured and checked against.
#include <array>
#include <cstdint>

#include "form/Form1.h"

namespace zw {

bool SecheroderfuenferPlain(TForm1& form, const std::array<int, 6>& tipp);
bool dreieroderviererPlain(TForm1& form, const std::array<int, 6>& tipp, int MitZusatz,
                           std::int16_t Gewinner, std::int16_t Ziehzahl);

}  // namespace zw
