/*
 * Keeps a bounded undo stack of tip-sheet snapshots and restores them. TakeSheet copies every
 * field text and the ticket number from the form, and RememberSheet pushes that copy onto
 * form.SheetUndo. Rckgngig1Click first pops snapshots until it finds one that differs from the
 * sheet now, then writes that one back into the fields. CanUndoSheet makes the same comparison
 * without changing anything.
 */
#include "core/SheetHistory.h"

#include "core/Form1.h"
#include "core/Komplettcheck.h"
#include "core/StatusTexts.h"
#include "core/TippSchein.h"

namespace zw {

void SheetHistory::push(SheetSnapshot snapshot) {
    // Only the newest snapshot is compared, so the sequence A, B, A keeps three steps while A, A
    // keeps one.
    if (!m_steps.empty() && m_steps.back() == snapshot)
        return;
    m_steps.push_back(std::move(snapshot));
    // The height counts every kept snapshot, including those later dropped from the front, so it
    // keeps rising past kDepth.
    ++m_height;
    while (m_steps.size() > kDepth)
        m_steps.pop_front();
}

// Precondition: the history is not empty; callers test empty() first.
SheetSnapshot SheetHistory::pop() {
    SheetSnapshot snapshot = std::move(m_steps.back());
    m_steps.pop_back();
    --m_height;
    return snapshot;
}

SheetSnapshot TakeSheet(const TForm1& form) {
    SheetSnapshot snapshot;
    for (std::size_t r = 0; r < kTippSchein.size(); ++r)
        for (std::size_t c = 0; c < 6; ++c)
            snapshot.rows[r][c] = form.controls[FieldName(kTippSchein[r].fields[c])].text;
    snapshot.LosNr = form.LosNr;
    return snapshot;
}

void RememberSheet(TForm1& form) {
    form.SheetUndo.push(TakeSheet(form));
}

bool CanUndoSheet(const TForm1& form) {
    return !form.SheetUndo.empty() && form.SheetUndo.newest() != TakeSheet(form);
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
    const SheetSnapshot before = form.SheetUndo.pop();
    for (std::size_t r = 0; r < kTippSchein.size(); ++r)
        for (std::size_t c = 0; c < 6; ++c)
            form.SetTipField(kTippSchein[r].fields[c], before.rows[r][c]);
    form.LosNr = before.LosNr;
    // Komplettcheck always runs with sortieren on, and the user's setting is put back right after
    // it.
    const bool sortieren = form.sortieren;
    form.sortieren = true;
    Komplettcheck(form);
    form.sortieren = sortieren;
    form.StatusBar1[1] = StatusText(form, "Die vorigen Tipps sind wiederhergestellt");
}

}  // namespace zw
