#pragma once
// The toolbar of the page "Diagramm" marks the button whose diagram the chart shows, whichever
// way the chart was filled (a button, a link on "Berechnung", the calculation run).
#include <string_view>

#include "form/Form1.h"

namespace zw {

// The toolbar button that shows the statistic named, or "" when no toolbar button does.
std::string_view ToolbarButtonOf(std::string_view statistic);

// Sets the checked state of every toolbar button: only the one of the chart in view.
void MarkChartInToolbar(TForm1& form);

}  // namespace zw
