#pragma once
#include "form/Form1.h"

namespace zw {

extern const char* const kReadDrawsFirst;  // "Lesen Sie zuerst die Daten der Ziehungen ein"
// Where draws come from: the import of a CSV file or the update from the service.
extern const char* const kHowToGetDraws;

// Makes the draw at the date of DateTimePicker1 the draw in view and checks the tip sheet: the
// first draw date on or after that day, and of the records sharing that date the last one (the
// newest round of a night with two draws); the last record when no date qualifies. A missing
// database is created empty after telling the user to read the draws first.
void SpeedButton5Click(TForm1& form);

}  // namespace zw
