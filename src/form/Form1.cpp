#include "form/Form1.h"

#include <algorithm>
#include <stdexcept>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"

namespace zw {

TForm1::TForm1(const WindowDecl& declaration, Platform& platform_)
    : platform(platform_), controls(declaration) {
    // Spin fields show their default positions from the start.
    for (Control& c : controls.all()) {
        if (c.kind() == ControlKind::UpDown && !c.decl->buddy.empty()) {
            if (Control* buddy = controls.find(c.decl->buddy))
                buddy->text = std::to_string(c.position);
        }
    }
}

Control& TForm1::numbered(std::array<Control*, kMaxNumber>& cache, const char* prefix, int n) {
    if (n < 0 || n >= kMaxNumber)
        throw std::out_of_range("control number out of range");
    Control*& slot = cache[static_cast<std::size_t>(n)];
    if (!slot) {
        std::string name(prefix);
        name += std::to_string(n);
        slot = &controls[name];
    }
    return *slot;
}

void TForm1::SetPosition(Control& upDown, int position) {
    upDown.position = std::clamp(position, upDown.min, std::max(upDown.min, upDown.max));
    if (!upDown.decl->buddy.empty())
        controls[upDown.decl->buddy].text = std::to_string(upDown.position);
}

void TForm1::TypeIntoSpinField(Control& edit, std::string_view text) {
    Control* upDown = UpDownOf(edit.name());
    if (!upDown) {
        edit.text = std::string(text);
        return;
    }
    const auto value = StrToIntPlain(text);
    if (value) {
        // Typing bypasses the spin buttons' interlocks but never the default range.
        upDown->position = std::clamp(*value, upDown->decl->min, upDown->decl->max);
    }
    edit.text = std::to_string(upDown->position);
}

void TForm1::SetTipField(int editNumber, std::string_view text) {
    Edit(editNumber).text = NormaliseTipField(text);
}

Control* TForm1::UpDownOf(std::string_view editName) {
    for (Control& c : controls.all())
        if (c.kind() == ControlKind::UpDown && c.decl->buddy == editName)
            return &c;
    return nullptr;
}

}  // namespace zw
