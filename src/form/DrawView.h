#pragma once
// How the draw in view is shown: the draw labels on the tip page and on the page "Datenbank", the
// cross-sum label, and the fields that identify the draw (Position, Datum1, Zahl).
#include <array>
#include <string>

#include "draws/Ziehung.h"
#include "form/Form1.h"

namespace zw {

// The steps put two blanks after the date, the positioning and the update three.
constexpr int kBlanksAfterDateStep = 2;
constexpr int kBlanksAfterDatePositioning = 3;

// "Sa 05.03.16" + blanks + "  3  12  25  33  41  59 B:7"
std::string DrawLabelText(const TZiehung& draw, int blanksAfterDate);
// The word before the cross sum of a draw, "QS:" in German.
extern const char* const kCrossSumWord;
// "QS: 173", in the language in use.
std::string CrossSumLabelText(const TForm1& form, const TZiehung& draw);

// Datum1, Label29, Label35 and Label13 from the draw.
void ShowDrawLabels(TForm1& form, const TZiehung& draw, int blanksAfterDate);
// Zahl[1..8] from the draw's eight number bytes.
void TakeDrawNumbers(TForm1& form, const TZiehung& draw);
// Makes the record at position the draw in view: Position, Zahl, the labels and DateTimePicker1
// (a date the picker refuses leaves the picker as it is).
void ShowDrawInView(TForm1& form, const TZiehung& draw, int position, int blanksAfterDate);
// With no draw at all: empty labels, Position 0 and no numbers to compare with.
void ShowNoDraw(TForm1& form);

// The draw in view as the player sees it: its fields, its labels and the dates of the picker
// and of the window, to be put back after an operation that stepped through the history.
struct DrawInView {
    int position = 0;
    double datum1 = 0;
    std::array<int, 9> zahl{};
    double picker = 0;
    double aktDatum = 0;
    double dfb = 0;
    std::array<std::string, 3> labels;  // Label29, Label35, Label13
};

DrawInView TakeDrawInView(TForm1& form);
// Puts it back as it was; the caller checks the sheet against it.
void PutBackDrawInView(TForm1& form, const DrawInView& view);

}  // namespace zw
