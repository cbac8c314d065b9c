#pragma once
#include "form/Form1.h"

namespace zw {

// "Glückszahl setzen": suggests a number from the generator, asks for the lucky number and makes
// it the generator's state. Cancel takes the suggestion; a text that is no whole number is
// reported and leaves the state the suggestion left.
void SpeedButton13Click(TForm1& form);

}  // namespace zw
