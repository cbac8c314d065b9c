#include "form/Form6Declaration.h"

#include <array>
#include <string>

#include "form/DeclarationBuilder.h"

namespace zw {

using namespace decl;

namespace {

// The box names and captions must outlive the declaration.
struct BoxNames {
    std::string name;
    std::string caption;
};

const std::array<BoxNames, 59>& boxNames() {
    static const auto names = [] {
        std::array<BoxNames, 59> n;
        for (int i = 0; i < 59; ++i) {
            n[static_cast<std::size_t>(i)].name = "CheckBox" + std::to_string(i + 1);
            n[static_cast<std::size_t>(i)].caption = std::to_string(i + 1);
        }
        return n;
    }();
    return names;
}

}  // namespace

const WindowDecl& Form6Declaration() {
    static const WindowDecl window = [] {
        WindowDecl w;
        w.name = "Form6";
        auto& out = w.controls;
        // Every box starts ticked.
        for (const BoxNames& box : boxNames())
            out.push_back(Check(box.name, "Form6", box.caption, true));
        out.push_back(Make("Panel1", ControlKind::Panel, "Form6"));
        out.push_back(Speed("SpeedButton1", "Panel1", "", "Speichern der Liste"));
        out.push_back(Speed("SpeedButton2", "Panel1", "", "Laden der Liste"));
        out.push_back(Bit("BitBtn2", "Panel1", "Abbrechen"));
        out.push_back(Bit("BitBtn4", "Panel1", "&Zufall"));
        out.push_back(Bit("BitBtn1", "Panel1", "OK"));
        out.push_back(Bit("BitBtn3", "Panel1", "&Rechnen"));
        out.push_back(Make("StatusBar1", ControlKind::StatusBar, "Form6"));
        out.push_back(Make("Timer1", ControlKind::Timer, "Form6"));
        return w;
    }();
    return window;
}

}  // namespace zw
