#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace zw {
class ChartPngRenderer;
}

namespace zw::cli {

// Runs ziehwerk-cli with these arguments (without the program name); returns the exit status.
// selfPath is the executable's path, from which the program's folders are found
// (ui/ProgramFolders.h). chartRenderer draws "stats --png"; without one that option is refused.
int RunCli(const std::string& selfPath, const std::vector<std::string>& arguments,
           std::ostream& out, std::ostream& err, ChartPngRenderer* chartRenderer = nullptr);

}  // namespace zw::cli
