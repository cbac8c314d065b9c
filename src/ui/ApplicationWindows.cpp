#include "ui/ApplicationWindows.h"

#include "ui/Form1Declaration.h"

namespace zw {

const std::vector<const WindowDecl*>& WindowDeclarations() {
    // Form3 and Form6 join here, in this order, once they are declared.
    static const std::vector<const WindowDecl*> windows = {&Form1Declaration()};
    return windows;
}

}  // namespace zw
