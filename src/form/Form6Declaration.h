#pragma once
// The number-selection dialog "Form6": its controls in definition order. The dialog model, the Qt
// dialog and the language files read this one declaration.
#include "form/Controls.h"

namespace zw {

const WindowDecl& Form6Declaration();

}  // namespace zw
