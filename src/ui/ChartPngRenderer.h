#pragma once
// Drawing a chart to a PNG needs a window toolkit, which the model and the command line do not
// have. The program that has one hands its renderer to the command line; without one, "--png"
// says that it is missing.
#include <optional>
#include <string>

#include "form/Chart.h"

namespace zw {

class ChartPngRenderer {
public:
    virtual ~ChartPngRenderer() = default;
    // Draws the chart into the PNG file at path; returns an error text when that failed.
    virtual std::optional<std::string> RenderPng(const TChart& chart, const std::string& path) = 0;
};

}  // namespace zw
