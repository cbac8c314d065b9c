#include "form/Form3Declaration.h"

#include <array>
#include <string>

#include "form/DeclarationBuilder.h"

namespace zw {

using namespace decl;

namespace {

// The numbered names must outlive the declaration.
struct NumberedNames {
    std::array<std::string, 8> edits, upDowns;
    std::array<std::string, 7> spiel77;
    std::array<std::string, 6> super6;
};

const NumberedNames& names() {
    static const NumberedNames n = [] {
        NumberedNames made;
        for (std::size_t i = 0; i < 8; ++i) {
            made.edits[i] = "Edit" + std::to_string(i + 1);
            made.upDowns[i] = "UpDown" + std::to_string(i + 1);
        }
        for (std::size_t i = 0; i < 7; ++i)
            made.spiel77[i] = "S77_" + std::to_string(i + 1);
        for (std::size_t i = 0; i < 6; ++i)
            made.super6[i] = "SS_" + std::to_string(i + 1);
        return made;
    }();
    return n;
}

}  // namespace

const WindowDecl& Form3Declaration() {
    static const WindowDecl window = [] {
        WindowDecl w;
        w.name = "Form3";
        auto& out = w.controls;
        const Sv form = "Form3";
        out.push_back(Make("DateTimePicker1", ControlKind::DatePicker, form));
        // Six main numbers and the bonus, 1 to 59; the Superzahl 0 to 9.
        for (std::size_t i = 0; i < 7; ++i)
            Spin(out, names().edits[i], names().upDowns[i], form, 1, 59, 1);
        Spin(out, names().edits[7], names().upDowns[7], form, 0, 9, 0);
        out.push_back(Label("Label1", form, "Bonus:"));
        out.push_back(Label("Label2", form, "S:"));
        for (const std::string& name : names().spiel77)
            out.push_back(Edit(name, form));
        out.push_back(Label("Label3", form, "Spiel 77:"));
        for (const std::string& name : names().super6)
            out.push_back(Edit(name, form));
        out.push_back(Label("Label4", form, "Super 6:"));
        out.push_back(Check("CheckBox1", form, "weitere Ziehung dieses Tages", false,
                            "Die Ziehung kommt zu den Ziehungen dieses Tages hinzu, statt eine "
                            "von ihnen zu ersetzen"));
        out.push_back(Bit("BitBtn2", form, "OK"));
        out.push_back(Bit("BitBtn1", form, "Abbrechen"));
        return w;
    }();
    return window;
}

}  // namespace zw
