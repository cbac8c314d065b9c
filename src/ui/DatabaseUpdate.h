#pragma once
#include "form/Form1.h"

namespace zw {

// "Datenbank aktualisieren", its tool button, the menu command and start-up: fetches the missing
// draws from the update service, then positions the view on the date the update ended at and
// checks the tip sheet against it.
void ZiehwerkClick(TForm1& form);

}  // namespace zw
