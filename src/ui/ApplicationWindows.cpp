#include "ui/ApplicationWindows.h"

#include "ui/Form1Declaration.h"
#include "ui/Form6Declaration.h"

namespace zw {

const std::vector<const WindowDecl*>& WindowDeclarations() {
    // The draw-entry dialog "Form3" joins between the two once it is declared.
    static const std::vector<const WindowDecl*> windows = {&Form1Declaration(),
                                                           &Form6Declaration()};
    return windows;
}

}  // namespace zw
