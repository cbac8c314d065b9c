#include "ui/ProgramFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "draws/FileLayer.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool HoldsLanguageFiles(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(fs::path(folder) / "land", ignored);
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess(const std::string& argv0) {
    FolderEnvironment environment;
    std::error_code ec;
    if (const std::string home = Environment("ZIEHWERK_HOME"); !home.empty())
        environment.homeOverride = fs::absolute(home, ec).string();
    fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec)
        self = fs::absolute(argv0, ec);
    environment.executableDir = self.parent_path().string();
    environment.xdgDataHome = Environment("XDG_DATA_HOME");
    environment.userHome = Environment("HOME");
    return environment;
}

ProgramFolders FindProgramFolders(const FolderEnvironment& environment) {
    ProgramFolders folders;
    if (!environment.homeOverride.empty()) {
        folders.home = folders.data = WithSlash(environment.homeOverride);
        return folders;
    }
    const std::string executableDir = WithSlash(environment.executableDir);
    if (HoldsLanguageFiles(executableDir) && Files().access(executableDir, W_OK) == 0) {
        folders.home = folders.data = executableDir;
        const fs::path history =
            fs::path(executableDir + "../history").lexically_normal() / kBundledDatabaseName;
        std::error_code ignored;
        if (fs::is_regular_file(history, ignored))
            folders.buildHistory = history.string();
        return folders;
    }
    // Relative paths in XDG_DATA_HOME are to be ignored, as if it were unset.
    const std::string base =
        !environment.xdgDataHome.empty() && environment.xdgDataHome.front() == '/'
            ? environment.xdgDataHome
            : WithSlash(environment.userHome) + ".local/share";
    folders.home = WithSlash(WithSlash(base) + "ziehwerk");
    folders.data =
        WithSlash(fs::path(executableDir + "../share/ziehwerk").lexically_normal().string());
    folders.bundledDatabase = folders.data + kBundledDatabaseName;
    return folders;
}

std::optional<std::string> MissingProgramFiles(const ProgramFolders& folders) {
    // A folder named by ZIEHWERK_HOME or --home that is not there: every file in it would be
    // named missing one after the other, so the folder is named once instead.
    std::error_code ignored;
    if (!folders.installed() && !fs::is_directory(folders.home, ignored))
        return "Der Ordner " + folders.home +
               " ist nicht vorhanden. Nennen Sie mit ZIEHWERK_HOME oder --home einen vorhandenen "
               "Ordner.";
    if (!folders.installed() || HoldsLanguageFiles(folders.data))
        return std::nullopt;
    return "Die Dateien des Programms fehlen: " + folders.data +
           "land/ gibt es nicht. Ziehwerk ist unvollständig installiert; installieren Sie es neu "
           "oder nennen Sie seinen Ordner mit ZIEHWERK_HOME.";
}

}  // namespace zw
