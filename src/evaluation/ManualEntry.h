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
// is empty), and on OK writes the draw in date order, replacing at most one stored draw. Ends
// with the view positioned on the date the dialog was opened on.
void BitBtn8Click(TForm1& form, Form3Host& dialog);

// "Löschen": asks first, naming every draw of the date in view, and on yes removes them all.
// Returns the records removed (none after "Nein").
std::vector<TZiehung> BitBtn4Click(TForm1& form);

}  // namespace zw
