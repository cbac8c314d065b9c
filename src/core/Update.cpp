/*
 * Answers the update command with a status text alone: it names a missing server, or otherwise
 * reports the update as unavailable.
 */
#include "core/Update.h"

#include "core/StatusTexts.h"

namespace zw {

void ZiehwerkClick(TForm1& form) {
    if (form["UpdateServer"].text.empty()) {
        form.StatusBar1[0] = StatusText(form, "Kein Aktualisierungsserver eingestellt");
        return;
    }
    form.StatusBar1[0] =
        StatusText(form, "Aktualisierung ist in dieser Version noch nicht verfügbar");
}

}  // namespace zw
