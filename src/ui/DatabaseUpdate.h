#pragma once
#include <vector>
#include "draws/Ziehung.h"
#include "form/Form1.h"

namespace zw {

// "Datenbank aktualisieren", its tool button, the menu command and start-up: fetches the missing
// draws from the update service, then positions the view on the date the update ended at and
// checks the tip sheet against it. Returns the records the update wrote, in order.
std::vector<TZiehung> ZiehwerkClick(TForm1& form);

}  // namespace zw
