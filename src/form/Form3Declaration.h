#pragma once
#include "form/Controls.h"

namespace zw {

// The draw-entry dialog "Form3" in definition order.
const WindowDecl& Form3Declaration();

}  // namespace zw
