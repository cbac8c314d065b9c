#include "stats/Distribution.h"

namespace zw {

void SpeedButton2Click(TForm1& /*form*/) {
    // The statistics come with the diagrams.
}

}  // namespace zw
