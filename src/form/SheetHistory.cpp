#include "form/SheetHistory.h"

#include "draws/TippSchein.h"
#include "form/Form1.h"
#include "form/Komplettcheck.h"
#include "form/StatusTexts.h"

namespace zw {

SheetSnapshot TakeSheet(const TForm1& form) {
    SheetSnapshot snapshot;
    for (std::size_t r = 0; r < kTippSchein.size(); ++r)
        for (std::size_t c = 0; c < 6; ++c)
            snapshot.rows[r][c] = form.controls[FieldName(kTippSchein[r].fields[c])].text;
    for (std::size_t r = 0; r < kTippSchein.size(); ++r)
        snapshot.locked[r] =
            form.controls["Label" + std::to_string(kTippSchein[r].rowLabel)].fontColour == kClRed;
    snapshot.LosNr = form.LosNr;
    return snapshot;
}

void PutBackSheet(TForm1& form, const SheetSnapshot& snapshot) {
    for (std::size_t r = 0; r < kTippSchein.size(); ++r) {
        for (std::size_t c = 0; c < 6; ++c)
            form.SetTipField(kTippSchein[r].fields[c], snapshot.rows[r][c]);
        Control& rowLabel = form.Label(kTippSchein[r].rowLabel);
        if (snapshot.locked[r])
            rowLabel.fontColour = kClRed;
        else if (rowLabel.fontColour == kClRed)
            rowLabel.fontColour = kClWindowText;
    }
    form.LosNr = snapshot.LosNr;
    const bool sortieren = form.sortieren;
    form.sortieren = true;
    Komplettcheck(form);
    form.sortieren = sortieren;
}

void RememberSheet(TForm1& form) {
    form.SheetUndo.push(TakeSheet(form));
}

bool CanUndoSheet(const TForm1& form) {
    return form.platform.offersUndo() && !form.SheetUndo.empty() &&
           form.SheetUndo.newest() != TakeSheet(form);
}

std::string UndoHint(const TForm1& form) {
    return StatusText(form, "Strg+Z holt die vorigen Tipps zurück");
}

void Rckgngig1Click(TForm1& form) {
    if (form.Berechnunglaeuft) {
        form.StatusBar1[1] =
            StatusText(form, "Während einer Berechnung kann nichts rückgängig gemacht werden");
        return;
    }
    // Steps that changed nothing (a dialog closed with its numbers unchanged) are passed over.
    const SheetSnapshot now = TakeSheet(form);
    while (!form.SheetUndo.empty() && form.SheetUndo.newest() == now)
        form.SheetUndo.pop();
    if (form.SheetUndo.empty()) {
        form.StatusBar1[1] = StatusText(form, "Es gibt nichts rückgängig zu machen");
        return;
    }
    PutBackSheet(form, form.SheetUndo.pop());
    form.StatusBar1[1] = StatusText(form, "Die vorigen Tipps sind wiederhergestellt");
}

}  // namespace zw
