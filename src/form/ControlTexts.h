#pragma once
// Which of the language texts a kind of control takes: menu items take caption and hint, the
// captioned controls take caption, hint and character set, a plain edit field keeps its text and
// takes only hint and character set. Every other kind keeps its texts.
#include <optional>

#include "form/Controls.h"

namespace zw {

struct TextParts {
    bool caption = false;
    bool hint = false;
    bool charset = false;
};

std::optional<TextParts> LanguageTextParts(ControlKind kind);

}  // namespace zw
