#pragma once
#include "form/Form1.h"

namespace zw {

// How many draws of the window had 0..6 prime, odd or even main numbers, with the share of such
// numbers among all main numbers in the caption.
void Button9Click(TForm1& form);   // primes
void Button10Click(TForm1& form);  // odd numbers
void Button11Click(TForm1& form);  // even numbers

}  // namespace zw
