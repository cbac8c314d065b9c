#pragma once
// What "ziehwerk-cli --help" and "ziehwerk-cli COMMAND --help" say about each command, and which
// commands show the draw in view. Help never starts the program: it reads and writes no file.
#include <string>
#include <string_view>
#include <vector>

namespace zw::cli {

struct CommandHelp {
    std::string_view name;
    std::string_view synopsis;     // the arguments after the name
    std::string_view description;  // one line
    std::string_view details;      // the arguments and options, one per line; may be empty
    bool showsView;                // its result holds the draw in view or the checked sheet
};

// How --set chooses the draw in view and the tip rows, and how the update service is set: for
// the program's --help and the help of the commands that act on them.
extern const char* const kChoosingWhatACommandActsOn;
extern const char* const kHowToSetTheUpdateServer;

// The entry of that command, or nullptr when it has none.
const CommandHelp* FindCommandHelp(std::string_view name);
const std::vector<CommandHelp>& AllCommandHelp();

// The list of commands, one line each, for the program's --help.
std::string CommandList(const std::vector<std::string>& names);
// "Usage: ziehwerk-cli [GLOBAL OPTIONS] NAME SYNOPSIS", the description and the details.
std::string CommandUsage(const CommandHelp& help);

// "--help" or "-h" among a command's arguments.
bool AsksForHelp(const std::vector<std::string>& arguments);

}  // namespace zw::cli
