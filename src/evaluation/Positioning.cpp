#include "evaluation/Positioning.h"

namespace zw {

void SpeedButton5Click(TForm1& /*form*/) {
    // The positioning comes with the draw view.
}

}  // namespace zw
