#include "form/ControlTexts.h"

namespace zw {

std::optional<TextParts> LanguageTextParts(ControlKind kind) {
    switch (kind) {
        case ControlKind::MenuItem:
            return TextParts{true, true, false};
        case ControlKind::Label:
        case ControlKind::Panel:
        case ControlKind::Button:
        case ControlKind::BitBtn:
        case ControlKind::SpeedButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::TabSheet:
        case ControlKind::RadioGroup:
            return TextParts{true, true, true};
        case ControlKind::Edit:
            return TextParts{false, true, true};
        case ControlKind::UpDown:
        case ControlKind::DatePicker:
        case ControlKind::PageControl:
        case ControlKind::StatusBar:
        case ControlKind::Chart:
        case ControlKind::Memo:
        case ControlKind::Timer:
            break;
    }
    return std::nullopt;
}

}  // namespace zw
