#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace zw::cli {

// Runs ziehwerk-cli with these arguments (without the program name); returns the exit status.
// selfPath is the executable's path, whose directory is the default Home.
int RunCli(const std::string& selfPath, const std::vector<std::string>& arguments,
           std::ostream& out, std::ostream& err);

}  // namespace zw::cli
