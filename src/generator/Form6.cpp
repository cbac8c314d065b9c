#include "generator/Form6.h"

#include <stdexcept>

#include "draws/TextConvert.h"
#include "form/StatusTexts.h"

namespace zw {

TForm6::TForm6(const WindowDecl& declaration, TForm1& owner_)
    : owner(owner_), controls(declaration) {
    for (int n = 1; n <= kNumbers; ++n) {
        Control& box = controls["CheckBox" + std::to_string(n)];
        box.colour = kClBtnFace;  // the dialog's background until a caller colours it
        m_boxes[static_cast<std::size_t>(n)] = &box;
    }
    controls["Timer1"].enabled = false;
    SetMode(Form6Mode::Calculation);
}

Control& TForm6::CheckBox(int n) {
    if (n < 1 || n > kNumbers)
        throw std::out_of_range("no box for the number " + std::to_string(n));
    return *m_boxes[static_cast<std::size_t>(n)];
}

const Control& TForm6::CheckBox(int n) const {
    return const_cast<TForm6*>(this)->CheckBox(n);
}

const std::string& TForm6::Weight(int n) const {
    CheckBox(n);  // range check
    return m_weights[static_cast<std::size_t>(n)];
}

void TForm6::SetWeight(int n, std::string weight) {
    CheckBox(n);
    m_weights[static_cast<std::size_t>(n)] = std::move(weight);
}

void TForm6::SetTicked(int n, bool ticked) {
    Control& box = CheckBox(n);
    if (box.checked == ticked)
        return;
    box.checked = ticked;
    CheckBox1Click(n);
}

void TForm6::ClearAll() {
    for (int n = 1; n <= kNumbers; ++n) {
        SetTicked(n, false);
        SetColour(n, kClInfoBk);
    }
}

Form6Mode TForm6::Mode() const {
    return controls["BitBtn3"].visible ? Form6Mode::Calculation : Form6Mode::Tip;
}

void TForm6::SetMode(Form6Mode mode) {
    controls["BitBtn3"].visible = mode == Form6Mode::Calculation;
    controls["BitBtn4"].visible = mode == Form6Mode::Tip;
}

bool TForm6::TimerEnabled() const {
    return controls["Timer1"].enabled;
}

void TForm6::setTimer(bool on) {
    controls["Timer1"].enabled = on;
}

ModalResult TForm6::ResultOf(std::string_view button) {
    if (button == "BitBtn1")
        return ModalResult::Ok;
    if (button == "BitBtn2")
        return ModalResult::Abort;
    if (button == "BitBtn3")
        return ModalResult::Retry;
    return ModalResult::None;
}

void TForm6::CheckBox1Click(int n) {
    std::string& weight = m_weights[static_cast<std::size_t>(n)];
    const long long step = Minus ? -1 : 1;
    auto value = StrToIntPlain(weight);
    if (CheckBox(n).checked && value) {
        // Raised in 64 bits: beyond the integer range the weight is no integer and becomes "0".
        weight = std::to_string(static_cast<long long>(*value) + step);
        value = StrToIntPlain(weight);
    }
    // A negative weight, or one that is not an integer (an empty weight), becomes "0".
    if (!value || *value < 0)
        weight = "0";
    if (weight == "0")
        SetTicked(n, false);
    showWeight(n);
}

void TForm6::CheckBox17MouseDown(int n, MouseButton button) {
    if (button != MouseButton::Right) {
        Minus = false;
        return;
    }
    Minus = true;
    CheckBox1Click(n);
}

void TForm6::CheckBox1MouseMove(int n) {
    showWeight(n);
}

void TForm6::showWeight(int n) {
    StatusBar1 =
        FillIn(StatusText(owner, "Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein"),
               {CheckBox(n).caption, Weight(n)});
}

}  // namespace zw
