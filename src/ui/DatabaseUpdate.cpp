#include "ui/DatabaseUpdate.h"

#include "evaluation/Positioning.h"
#include "form/Update.h"

namespace zw {

UpdateResult ZiehwerkClick(TForm1& form) {
    UpdateResult result = FetchNewDraws(form);
    if (result.outcome == UpdateOutcome::Ran)
        SpeedButton5Click(form);
    return result;
}

}  // namespace zw
