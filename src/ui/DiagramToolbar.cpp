#include "ui/DiagramToolbar.h"

#include <array>
#include <utility>

#include "ui/RandomnessChart.h"

namespace zw {

namespace {

// The toolbar's "SpeedButton2" and "SpeedButton9" are the quadruples and the overdue numbers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kToolbar{{
    {"SpeedButton200", "SpeedButton2Click"},
    {"SpeedButton900", "SpeedButton9Click"},
    {"SpeedButton1", "Button2Click"},
    {"SpeedButton3", "Button3Click"},
    {"SpeedButton2", "Button4Click"},
    {"SpeedButton9", "Button5Click"},
    {"SpeedButton1000", kRandomnessStatistic},
}};

}  // namespace

std::string_view ToolbarButtonOf(std::string_view statistic) {
    for (const auto& [button, operation] : kToolbar)
        if (operation == statistic)
            return button;
    return {};
}

void MarkChartInToolbar(TForm1& form) {
    const std::string_view shown = ToolbarButtonOf(form.Chart1.Statistic);
    for (const auto& [button, operation] : kToolbar)
        if (Control* c = form.controls.find(button))
            c->checked = button == shown;
}

}  // namespace zw
