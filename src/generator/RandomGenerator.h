#pragma once
// The program's one random source: a 32-bit linear congruential generator whose state is
// TForm1::RandSeed. Every random draw of the program goes through Random, so a given state always
// gives the same sequence.
#include "form/Form1.h"

namespace zw {

// Seeds the generator from the performance counter (its low 32 bits), or from the milliseconds
// since the system started where the platform has no counter (it reports 0).
void Randomize(TForm1& form);

// Advances the state and returns a number in 0..range-1 (0 for a range of 0 or less).
int Random(TForm1& form, int range);

}  // namespace zw
