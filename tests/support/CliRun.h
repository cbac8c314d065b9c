#pragma once
// Runs ziehwerk-cli in-process on a test's program directory and settings file.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cli/App.h"
#include "support/TestHome.h"

namespace zw::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// The arguments go after --home, --settings and a fixed --today.
inline CliRun RunCliIn(const TestHome& home, std::vector<std::string> args) {
    args.insert(args.begin(),
                {"--home", home.home(), "--settings", home.settings(), "--today", "2026-12-12"});
    std::ostringstream out, err;
    const int status = cli::RunCli("ziehwerk-cli", args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zw::test
