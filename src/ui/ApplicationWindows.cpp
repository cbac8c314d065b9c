#include "ui/ApplicationWindows.h"

#include "form/Form1Declaration.h"
#include "form/Form3Declaration.h"
#include "form/Form6Declaration.h"

namespace zw {

const std::vector<const WindowDecl*>& WindowDeclarations() {
    static const std::vector<const WindowDecl*> windows = {&Form1Declaration(), &Form3Declaration(),
                                                           &Form6Declaration()};
    return windows;
}

}  // namespace zw
