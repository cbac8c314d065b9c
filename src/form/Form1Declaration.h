#pragma once
// The main window "Form1": its controls in definition order, grouped by where they sit. The model,
// the Qt window, the settings and the language files all read this one declaration.
#include <vector>

#include "form/Controls.h"

namespace zw {

const WindowDecl& Form1Declaration();

// The parts, in the order they are concatenated.
void DeclareMenu(std::vector<ControlDecl>& out);
void DeclareFrame(std::vector<ControlDecl>& out);
void DeclareTipPage(std::vector<ControlDecl>& out);
void DeclareCalculationPages(std::vector<ControlDecl>& out);
void DeclareDiagramPage(std::vector<ControlDecl>& out);
void DeclareDatabasePage(std::vector<ControlDecl>& out);
void DeclareInternetPage(std::vector<ControlDecl>& out);
void DeclareWheelPage(std::vector<ControlDecl>& out);
void DeclareBookPage(std::vector<ControlDecl>& out);

}  // namespace zw
