#pragma once
#include "form/Form1.h"

namespace zw {

// How often each run of neighbouring numbers came among the six main numbers of the draws in
// the window, by the run's first number: pairs (58 points), triples (57 points) and quadruples
// (59 points, the last three always 0).
void Button2Click(TForm1& form);
void Button3Click(TForm1& form);
void Button4Click(TForm1& form);

}  // namespace zw
