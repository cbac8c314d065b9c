// Linked into ziehwerk-cli when the window is built: gives "stats --png" its renderer.
#include "cli/ChartPng.h"
#include "qt/chart/ChartView.h"

namespace {

const bool installed = [] {
    zw::cli::SetChartPngRenderer(&zw::qt::RenderChartPng);
    return true;
}();

}  // namespace
