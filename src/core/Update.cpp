#include "core/Update.h"

namespace zw {

void ZiehwerkClick(TForm1& form) {
    if (form["UpdateServer"].text.empty()) {
        form.StatusBar1[0] = "Kein Aktualisierungsserver eingestellt";
        return;
    }
    form.StatusBar1[0] = "Aktualisierung ist in dieser Version noch nicht verfügbar";
}

}  // namespace zw
