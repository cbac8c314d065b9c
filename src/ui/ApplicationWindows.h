#pragma once
// The declarations of every window, in the order the program creates the windows: the main
// window "Form1", the draw-entry dialog "Form3", the number-selection dialog "Form6". Language
// files list their records in this order.
#include <vector>

#include "form/Controls.h"

namespace zw {

const std::vector<const WindowDecl*>& WindowDeclarations();

}  // namespace zw
