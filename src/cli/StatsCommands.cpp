#include <cmath>
#include <iostream>
#include <utility>

#include "cli/Commands.h"
#include "cli/Json.h"

namespace zw::cli {

namespace {

// Each kind runs the diagram through the click of a control that starts it in the window.
constexpr std::pair<const char*, const char*> kKinds[] = {
    {"distribution", "SpeedButton200"},
    {"overdue", "Button5"},
    {"pairs", "Button2"},
    {"triples", "Button3"},
    {"quadruples", "Button4"},
    {"crosssums", "SpeedButton900"},
    {"primes", "Button9"},
    {"odd", "Button10"},
    {"even", "Button11"},
    {"tips", "Button6"},
    {"superzahl", "Button8"},
};

const char* controlOfKind(const std::string& kind) {
    for (const auto& [name, control] : kKinds)
        if (kind == name)
            return control;
    std::string known;
    for (const auto& entry : kKinds)
        known += std::string(known.empty() ? "" : ", ") + entry.first;
    known += ", randomness";
    throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf, {"stats", kind, known}));
}

// Whole numbers as JSON integers, anything else as a float.
nlohmann::json number(double value) {
    if (std::trunc(value) == value && std::abs(value) < 9e15)
        return static_cast<long long>(value);
    return value;
}

nlohmann::json chartJson(const TChart& chart) {
    nlohmann::json points = nlohmann::json::array();
    for (const ChartPoint& p : chart.Series2.Points())
        points.push_back(
            {{"x", number(p.x)}, {"y", number(p.y)}, {"colour", ColourText(p.colour)}});
    return {{"caption", chart.BottomAxisTitle},
            {"axis",
             {{"min", number(chart.AxisMinimum())},
              {"max", number(chart.AxisMaximum())},
              {"automatic", chart.LeftAxis.Automatic}}},
            {"points", points}};
}

void printChart(const TChart& chart, std::ostream& out) {
    out << chart.BottomAxisTitle << '\n';
    out << "Achse: " << chart.AxisMinimum() << " .. " << chart.AxisMaximum()
        << (chart.LeftAxis.Automatic ? " (automatisch)" : "") << '\n';
    for (const ChartPoint& p : chart.Series2.Points())
        out << p.x << '\t' << p.y << '\t' << ColourText(p.colour) << '\n';
}

}  // namespace

int StatsCommand(Context& context) {
    const auto png = TakeOption(context, "--png");
    if (context.args.empty())
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"stats", "KIND"}));
    if (context.args.front() == "randomness") {
        if (png)
            throw UsageError(ErrorValue(ErrorKind::UsagePngNotForRandomness));
        context.args.erase(context.args.begin());
        return RandomnessCommand(context);
    }
    const char* control = controlOfKind(context.args.front());
    context.args.erase(context.args.begin());
    RequireNoMoreArguments(context);
    if (png && !context.chartRenderer)
        throw UsageError(ErrorValue(ErrorKind::UsagePngNeedsWindowBuild));

    context.main.Click(control);
    if (context.main.lastRunFailed())
        return 1;
    const TChart& chart = context.main.form.Chart1;
    const nlohmann::json result = chartJson(chart);
    for (const auto& [key, value] : result.items())
        context.out[key] = value;
    if (!context.json)
        printChart(chart, context.text);
    if (png) {
        if (const auto error = context.chartRenderer->RenderPng(chart, *png)) {
            context.platform.showMessage(*error);
            return 1;
        }
    }
    return 0;
}

}  // namespace zw::cli
