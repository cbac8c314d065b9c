#pragma once
// Where Ziehwerk finds its own files and keeps the player's. One rule for the window and the
// command line:
//  - ZIEHWERK_HOME (or --home) names Home, which holds everything;
//  - portable: the executable's folder holds land/ and can be written: it is Home; run from a
//    build folder, the first start fills Home's new database from the history the build made
//    beside it (../history/ZahlenUK.dat);
//  - installed: the program's own files (land/, the sound, the manuals, the bundled draw
//    history) come from ../share/ziehwerk beside the executable's folder, so the program runs
//    from any prefix; the player's files (database, tip and list files, reports) live in
//    $XDG_DATA_HOME/ziehwerk (~/.local/share/ziehwerk), where the first start puts a copy of
//    the bundled database.
#include <optional>
#include <string>

namespace zw {

struct ProgramFolders {
    std::string home;  // the player's files, with a trailing '/'
    std::string data;  // the program's own read-only files, with a trailing '/'
    // The database a first start copies into home; empty when the program runs portable.
    std::string bundledDatabase;
    // Portable in a build folder: the draw history the build made, for the first start.
    std::string buildHistory;

    bool installed() const { return !bundledDatabase.empty(); }
    // The database a first start copies into home, if any.
    const std::string& firstStartDatabase() const {
        return installed() ? bundledDatabase : buildHistory;
    }
};

// What the rule looks at, taken from the process (FromProcess) or set by tests.
struct FolderEnvironment {
    std::string homeOverride;   // ZIEHWERK_HOME or --home; empty when not set
    std::string executableDir;  // the folder of the running executable
    std::string xdgDataHome;    // $XDG_DATA_HOME; empty when not set
    std::string userHome;       // $HOME

    // argv0 stands in for the executable's path where /proc/self/exe cannot be read.
    static FolderEnvironment FromProcess(const std::string& argv0);
};

inline constexpr const char* kBundledDatabaseName = "ZahlenUK.dat";

ProgramFolders FindProgramFolders(const FolderEnvironment& environment);

// Before the language files are read: the text naming the missing folder of the program's own
// files, when the installed program has none (an install prefix without share/ziehwerk), or the
// player's folder named by ZIEHWERK_HOME or --home when it is not there.
std::optional<std::string> MissingProgramFiles(const ProgramFolders& folders);

}  // namespace zw
