#include "generator/TipSheet.h"

#include "core/Komplettcheck.h"
#include "core/SheetHistory.h"
#include "core/TippSchein.h"

namespace zw {

bool RowLocked(TForm1& form, int row) {
    return form.Label(kTippSchein[static_cast<std::size_t>(row)].rowLabel).fontColour == kClRed;
}

void Label30Click(TForm1& /*form*/, Control& rowLabel) {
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
    const bool sortieren = form.sortieren;
    form.sortieren = true;
    Komplettcheck(form);
    form.sortieren = sortieren;
}

void Loeschendertipp(TForm1& form) {
    if (form.platform.askYesNo(form.Message(50), form.Message(51), QuestionKind::DestroysData)) {
        RememberSheet(form);
        SpeedButton11Click(form);
    }
}

}  // namespace zw
