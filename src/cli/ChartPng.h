#pragma once
// Drawing a chart to a PNG needs the window toolkit. The command line itself has no toolkit; the
// window build installs its renderer here, and without one "--png" says that it is missing.
#include <functional>
#include <optional>
#include <string>

#include "core/Chart.h"

namespace zw::cli {

// Draws the chart into the PNG file at path; returns an error text when that failed.
using ChartPngRenderer =
    std::function<std::optional<std::string>(const TChart& chart, const std::string& path)>;

void SetChartPngRenderer(ChartPngRenderer renderer);
const ChartPngRenderer& CurrentChartPngRenderer();

}  // namespace zw::cli
