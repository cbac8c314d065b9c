#pragma once
// The two commands of the page "Datenbank" that change the history by hand: typing in or
// correcting a draw, and deleting the draw in view. Both end by positioning the view and checking
// the tip sheet, which is why they sit beside the positioning and not in the database layer.
#include <vector>

#include "draws/Ziehung.h"
#include "form/Form1.h"
#include "form/Form3.h"

namespace zw {

// "Eingeben": opens the entry dialog on the draw in view (on the picker's date when the database
// is empty), and on OK writes the draw in date order, replacing at most one stored draw; values
// that cannot be stored are refused with the reason and the dialog shows again with them. After
// the entry the stored draw is in view and the second panel says it was saved; a cancel leaves
// the view on the date the dialog was opened on. Rückgängig can take the entry back; a front end
// without it asks before a stored draw is overwritten, and a "no" ends the entry as a cancel
// does.
void BitBtn8Click(TForm1& form, Form3Host& dialog);

// "Löschen": asks first, naming every draw of the date in view ("Nein" the default); on a night
// of two rounds the answer is "nur diese Ziehung" (the round in view) or "alle Ziehungen dieses
// Tages". Returns the records removed (none after "Nein"). Rückgängig can take it back, and the
// second panel says so where the front end offers it.
std::vector<TZiehung> BitBtn4Click(TForm1& form);

// "Rückgängig" (Ctrl+Z): takes back the newest step, an entry or deletion of draws or a change of
// the tip sheet. A database step is taken back under the database's lock, and refused when
// another program changed the file since.
void UndoNewestStep(TForm1& form);

}  // namespace zw
