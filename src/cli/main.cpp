/*
 * Passes the arguments after the program name to RunCli and returns its result as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return zw::cli::RunCli(argv[0], arguments, std::cout, std::cerr);
}
