#pragma once
#include "form/Form1.h"

namespace zw {

// The resize rule: a new height scales the page control (and everything on it) by
// new height / Groesse; a width change alone scales nothing.
void FormResize(TForm1& form, int newHeight);

}  // namespace zw
