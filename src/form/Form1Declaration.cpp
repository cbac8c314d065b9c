#include "form/Form1Declaration.h"

namespace zw {

const WindowDecl& Form1Declaration() {
    static const WindowDecl window = [] {
        WindowDecl w;
        w.name = "Form1";
        DeclareMenu(w.controls);
        DeclareFrame(w.controls);
        DeclareTipPage(w.controls);
        DeclareCalculationPages(w.controls);
        DeclareDiagramPage(w.controls);
        DeclareDatabasePage(w.controls);
        DeclareInternetPage(w.controls);
        DeclareWheelPage(w.controls);
        DeclareBookPage(w.controls);
        return w;
    }();
    return window;
}

}  // namespace zw
