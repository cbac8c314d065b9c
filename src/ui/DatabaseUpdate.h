#pragma once
#include <vector>
#include "draws/Ziehung.h"
#include "form/Form1.h"
#include "form/Update.h"

namespace zw {

// "Datenbank aktualisieren", its tool button, the menu command and start-up: fetches the missing
// draws from the update service, then positions the view on the date the update ended at and
// checks the tip sheet against it. Returns what the update did: the records it wrote, in order,
// and whether it could use the service's list of draw dates.
UpdateResult ZiehwerkClick(TForm1& form);

}  // namespace zw
