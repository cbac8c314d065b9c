#include "qt/chart/OffscreenChartRenderer.h"

#include <QApplication>

#include "qt/chart/ChartView.h"

namespace zw::qt {

OffscreenChartRenderer::OffscreenChartRenderer() = default;
OffscreenChartRenderer::~OffscreenChartRenderer() = default;

std::optional<std::string> OffscreenChartRenderer::RenderPng(const TChart& chart,
                                                             const std::string& path) {
    if (!QApplication::instance()) {
        // The command line has no window system of its own: draw offscreen unless told otherwise.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ziehwerk-cli";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    return RenderChartPng(chart, path);
}

}  // namespace zw::qt
