#include "ui/DatabaseUpdate.h"

#include "core/Update.h"
#include "evaluation/Positioning.h"

namespace zw {

void ZiehwerkClick(TForm1& form) {
    if (FetchNewDraws(form) == UpdateOutcome::Ran)
        SpeedButton5Click(form);
}

}  // namespace zw
