#include "ui/DatabaseUpdate.h"

#include <utility>
#include "evaluation/Positioning.h"
#include "form/Update.h"

namespace zw {

std::vector<TZiehung> ZiehwerkClick(TForm1& form) {
    UpdateResult result = FetchNewDraws(form);
    if (result.outcome == UpdateOutcome::Ran)
        SpeedButton5Click(form);
    return std::move(result.stored);
}

}  // namespace zw
