#include "cli/ChartPng.h"

namespace zw::cli {

namespace {

ChartPngRenderer& renderer() {
    static ChartPngRenderer installed;
    return installed;
}

}  // namespace

void SetChartPngRenderer(ChartPngRenderer r) {
    renderer() = std::move(r);
}
const ChartPngRenderer& CurrentChartPngRenderer() {
    return renderer();
}

}  // namespace zw::cli
