#pragma once
// The command line's chart renderer: it starts an offscreen Qt application on the first picture
// only, so a command without "--png" never touches the toolkit, and ends it with itself.
#include <memory>

#include "ui/ChartPngRenderer.h"

class QApplication;

namespace zw::qt {

class OffscreenChartRenderer : public ChartPngRenderer {
public:
    OffscreenChartRenderer();
    ~OffscreenChartRenderer() override;
    std::optional<std::string> RenderPng(const TChart& chart, const std::string& path) override;

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace zw::qt
