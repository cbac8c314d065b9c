#pragma once
// One command of ziehwerk-cli: its name and what it does with the started model.
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/CliPlatform.h"
#include "ui/ChartPngRenderer.h"
#include "ui/MainForm.h"

namespace zw::cli {

// A wrong command, option or value: exit status 2. Its words are made in the chosen language
// where it is shown.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(ErrorValue error);
    const ErrorValue& error() const { return m_error; }

private:
    ErrorValue m_error;
};

struct Context {
    MainForm& main;
    CliPlatform& platform;
    std::vector<std::string> args;  // the command's own arguments
    bool json = false;
    nlohmann::json& out;                        // fields beyond messages and status
    std::ostream& text;                         // plain output when not --json
    ChartPngRenderer* chartRenderer = nullptr;  // draws "stats --png"; none without a toolkit
};

struct Command {
    std::string name;
    // Returns the exit status; 1 when an operation ended with an error message.
    std::function<int(Context&)> run;
};

const std::vector<Command>& Commands();

// Parses a date given on the command line (yyyy-mm-dd or dd.mm.yyyy), or throws UsageError.
double ParseDateArgument(const std::string& text);

}  // namespace zw::cli
