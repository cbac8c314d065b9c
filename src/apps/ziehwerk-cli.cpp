// ziehwerk-cli: the command line's operations, with the window toolkit's chart renderer for
// "stats --png" when the window is built.
#include <iostream>
#include <string>
#include <vector>

#include "cli/App.h"
#include "draws/DrawContext.h"
#ifdef ZIEHWERK_WITH_CHART_PNG
#include "qt/chart/OffscreenChartRenderer.h"
#endif

int main(int argc, char** argv) {
    zw::DrawContext context;
    zw::ScopedDrawContext inForce(context);
    std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef ZIEHWERK_WITH_CHART_PNG
    zw::qt::OffscreenChartRenderer chartRenderer;
    return zw::cli::RunCli(argv[0], arguments, std::cout, std::cerr, &chartRenderer);
#else
    return zw::cli::RunCli(argv[0], arguments, std::cout, std::cerr);
#endif
}
