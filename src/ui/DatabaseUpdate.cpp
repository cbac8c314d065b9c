#include "ui/DatabaseUpdate.h"

#include "evaluation/Positioning.h"
#include "form/Update.h"

namespace zw {

void ZiehwerkClick(TForm1& form) {
    if (FetchNewDraws(form) == UpdateOutcome::Ran)
        SpeedButton5Click(form);
}

}  // namespace zw
