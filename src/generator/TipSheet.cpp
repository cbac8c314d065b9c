/*
 * Operations on the tip sheet: a row counts as locked while its label's font is red, and clearing,
 * the repeated-number check and the asked delete reach each row's fields and labels through
 * kTippSchein.
 */
#include "generator/TipSheet.h"

#include "draws/TippSchein.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"

namespace zw {

bool RowLocked(TForm1& form, int row) {
    return form.Label(kTippSchein[static_cast<std::size_t>(row)].rowLabel).fontColour == kClRed;
}

void Label30Click(TForm1& /*form*/, Control& rowLabel) {
    // Only window-text becomes red; red and any other colour become window-text, so a label of an
    // odd colour unlocks its row.
    rowLabel.fontColour = rowLabel.fontColour == kClWindowText ? kClRed : kClWindowText;
}

void SpeedButton11Click(TForm1& form) {
    for (int r = 0; r < kTippRows; ++r) {
        if (RowLocked(form, r))
            continue;
        const TippRow& row = kTippSchein[static_cast<std::size_t>(r)];
        for (int field : row.fields)
            form.SetTipField(field, "");
        form.Label(row.hitsLabel).caption.clear();
        form.Label(row.sumLabel).caption.clear();
    }
    // Komplettcheck runs with sortieren forced on, and the user's own setting is put back
    // afterwards.
    const bool sortieren = form.sortieren;
    form.sortieren = true;
    Komplettcheck(form);
    form.sortieren = sortieren;
}

void EmptyRepeatedNumber(TForm1& form, std::string_view field) {
    const auto position = TipFieldPosition(field);
    if (!position)
        return;
    const TippRow& row = kTippSchein[static_cast<std::size_t>(position->first)];
    Control& edit = form.Edit(row.fields[static_cast<std::size_t>(position->second)]);
    if (edit.text.empty())
        return;
    for (int other : row.fields) {
        // The field itself is skipped by its address and the texts are compared as typed; the
        // first match empties the field and ends the check.
        if (&form.Edit(other) == &edit || form.Edit(other).text != edit.text)
            continue;
        form.StatusBar1[1] =
            FillIn(StatusText(form, "Die %1 steht schon in der %2. Reihe; das Feld wurde geleert."),
                   {edit.text, std::to_string(position->first + 1)});
        edit.text.clear();
        return;
    }
}

void Loeschendertipp(TForm1& form) {
    if (form.platform.askYesNo(form.Message(50), form.Message(51), QuestionKind::DestroysData)) {
        // Only after a yes: the sheet is remembered first, then every unlocked row is cleared.
        RememberSheet(form);
        SpeedButton11Click(form);
    }
}

}  // namespace zw
