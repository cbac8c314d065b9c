#pragma once
// The draw-entry dialog without a toolkit: the date, six main numbers and the bonus on up-downs,
// the Superzahl and the two lottery digit rows of the older game on hidden fields, and the check
// box that adds a further round to a night. Front ends show this state, let the user change it
// and close the dialog with a modal result.
#include <functional>
#include <optional>
#include <string>

#include "draws/Ziehung.h"
#include "form/Controls.h"
#include "form/Form1.h"
#include "form/ModalResult.h"

namespace zw {

class TForm3 {
public:
    // The owner's language gives the dialog's refusals their words.
    TForm3(const WindowDecl& declaration, const TForm1& owner);
    TForm3(const TForm3&) = delete;
    TForm3& operator=(const TForm3&) = delete;

    const TForm1& owner;
    ControlStore controls;
    std::string Caption = "Zahlen der Ziehung eingeben";

    Control& UpDown(int n);  // 1..8
    Control& DateTimePicker1() { return controls["DateTimePicker1"]; }
    // "weitere Ziehung dieses Tages": the new draw joins the draws of its date.
    Control& CheckBox1() { return controls["CheckBox1"]; }
    bool AddsRound() { return CheckBox1().checked; }

    // Sets an up-down's position within its range and shows it in its field.
    void SetPosition(int upDown, int position);
    // A fresh dialog showing the record on that date: numbers, bonus, Superzahl and digits;
    // the check box clear.
    void Fill(const TZiehung& record, double date);

    // Why the values cannot be a draw (a main number twice, the bonus among the main numbers, a
    // date before the first draw of the game or after today), or nothing when they can.
    std::optional<std::string> Problem();
    // The record the values make, main numbers in ascending order. A digit field that is not a
    // number from 0 to 255 throws ConversionError.
    TZiehung Record();
};

// The one entry dialog: kept for the whole run so that a language switch reaches it, filled anew
// for every entry.
class Form3Host {
public:
    Form3Host(const WindowDecl& declaration, const TForm1& owner) : m_dialog(declaration, owner) {}

    TForm3& Current() { return m_dialog; }
    ModalResult ShowModal() { return showModal ? showModal(m_dialog) : ModalResult::Cancel; }

    // Runs the modal loop: set by the front end. Without one the dialog counts as cancelled.
    std::function<ModalResult(TForm3&)> showModal;

private:
    TForm3 m_dialog;
};

}  // namespace zw
