#pragma once
// Small helpers that keep the control declarations readable: one line per control.
#include <string_view>
#include <vector>

#include "form/Controls.h"

namespace zw::decl {

using Sv = std::string_view;

inline ControlDecl Make(Sv name, ControlKind kind, Sv parent, Sv caption = {}, Sv hint = {}) {
    ControlDecl d;
    d.name = name;
    d.kind = kind;
    d.parent = parent;
    d.caption = caption;
    d.hint = hint;
    return d;
}

inline ControlDecl Label(Sv name, Sv parent, Sv caption, Sv hint = {}) {
    return Make(name, ControlKind::Label, parent, caption, hint);
}

inline ControlDecl Check(Sv name, Sv parent, Sv caption, bool byDefault, Sv hint = {}) {
    ControlDecl d = Make(name, ControlKind::CheckBox, parent, caption, hint);
    d.value = byDefault ? 1 : 0;
    return d;
}

inline ControlDecl Edit(Sv name, Sv parent, Sv hint = {}) {
    return Make(name, ControlKind::Edit, parent, {}, hint);
}

// A spin field: the edit field, then its up-down (the order the window declares them in).
// Returns the up-down, whose handlers may be named on it.
inline ControlDecl& Spin(std::vector<ControlDecl>& out, Sv edit, Sv upDown, Sv parent, int min,
                         int max, int byDefault, Sv hint = {}) {
    out.push_back(Edit(edit, parent, hint));
    ControlDecl d = Make(upDown, ControlKind::UpDown, parent);
    d.min = min;
    d.max = max;
    d.value = byDefault;
    d.buddy = edit;
    out.push_back(d);
    return out.back();
}

inline ControlDecl Speed(Sv name, Sv parent, Sv caption, Sv hint = {}) {
    return Make(name, ControlKind::SpeedButton, parent, caption, hint);
}

inline ControlDecl Bit(Sv name, Sv parent, Sv caption, Sv hint = {}) {
    return Make(name, ControlKind::BitBtn, parent, caption, hint);
}

inline ControlDecl Push(Sv name, Sv parent, Sv caption, Sv hint = {}) {
    return Make(name, ControlKind::Button, parent, caption, hint);
}

inline ControlDecl Menu(Sv name, Sv parent, Sv caption, Sv shortcut = {}) {
    ControlDecl d = Make(name, ControlKind::MenuItem, parent, caption);
    d.shortcut = shortcut;
    return d;
}

inline ControlDecl Page(Sv name, Sv parent, Sv caption) {
    return Make(name, ControlKind::TabSheet, parent, caption);
}

}  // namespace zw::decl
