#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/App.h"
#include "draws/DrawContext.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileLayer.h"
#include "support/FailingFileLayer.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"
#include "ui/ProgramFolders.h"

// Where the program finds its own files and keeps the player's: portable beside the executable,
// or installed with its files in ../share/ziehwerk and the player's in the XDG data folder.
namespace zw {
namespace {

namespace fs = std::filesystem;
using test::TestHome;

// An install tree in a scratch folder: prefix/bin, and prefix/share/ziehwerk when asked for.
struct Prefix {
    TestHome scratch;
    std::string bin = scratch.path("prefix/bin");
    std::string share = scratch.path("prefix/share/ziehwerk");
    std::string user = scratch.path("user");

    explicit Prefix(bool withData = true) {
        fs::create_directories(bin);
        fs::create_directories(user);
        if (withData) {
            fs::create_directories(share + "/land");
            scratch.writeDraws({{"02.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                {"05.03.2016", {8, 9, 10, 11, 12, 13, 14}}});
            fs::rename(scratch.database(), share + "/ZahlenUK.dat");
        }
    }
    FolderEnvironment environment() const { return {"", bin, "", user}; }
};

TEST(ProgramFolders, TheRuleForEachWayOfRunning) {
    Prefix prefix;
    fs::create_directories(prefix.scratch.path("portable/land"));
    const std::string portable = prefix.scratch.path("portable");
    const std::string share = prefix.share + "/";
    struct Case {
        const char* what;
        FolderEnvironment environment;
        std::string home, data, bundled;
    };
    const Case cases[] = {
        {"ZIEHWERK_HOME names one folder for everything",
         {"/x/home", prefix.bin, "/x/data", prefix.user},
         "/x/home/",
         "/x/home/",
         ""},
        {"portable: the executable's folder holds land/ and can be written",
         {"", portable, "/x/data", prefix.user},
         portable + "/",
         portable + "/",
         ""},
        {"installed: own files from ../share/ziehwerk, the player's in XDG_DATA_HOME",
         {"", prefix.bin, "/x/data", prefix.user},
         "/x/data/ziehwerk/",
         share,
         share + "ZahlenUK.dat"},
        {"installed without XDG_DATA_HOME: ~/.local/share",
         {"", prefix.bin, "", prefix.user},
         prefix.user + "/.local/share/ziehwerk/",
         share,
         share + "ZahlenUK.dat"},
        {"a relative XDG_DATA_HOME counts as unset",
         {"", prefix.bin, "relative/data", prefix.user},
         prefix.user + "/.local/share/ziehwerk/",
         share,
         share + "ZahlenUK.dat"},
    };
    for (const Case& c : cases) {
        const ProgramFolders folders = FindProgramFolders(c.environment);
        EXPECT_EQ(folders.home, c.home) << c.what;
        EXPECT_EQ(folders.data, c.data) << c.what;
        EXPECT_EQ(folders.bundledDatabase, c.bundled) << c.what;
        // "/x/home" is not there: that is named (below), everything else is complete.
        if (c.home != "/x/home/") {
            EXPECT_FALSE(MissingProgramFiles(folders)) << c.what;
        }
    }
}

TEST(ProgramFolders, PortableInABuildFolderTheFirstStartTakesTheBuildsHistory) {
    Prefix prefix;
    const std::string bin = prefix.scratch.path("build/bin");
    fs::create_directories(bin + "/land");
    const FolderEnvironment environment{"", bin, "", prefix.user};
    EXPECT_EQ(FindProgramFolders(environment).firstStartDatabase(), "");
    fs::create_directories(prefix.scratch.path("build/history"));
    fs::copy(prefix.share + "/ZahlenUK.dat", prefix.scratch.path("build/history/ZahlenUK.dat"));
    const ProgramFolders folders = FindProgramFolders(environment);
    EXPECT_FALSE(folders.installed());
    EXPECT_EQ(folders.home, bin + "/");
    EXPECT_EQ(folders.firstStartDatabase(), prefix.scratch.path("build/history/ZahlenUK.dat"));
}

TEST(ProgramFolders, AReadOnlyFolderWithLanguageFilesIsNoPortableHome) {
    Prefix prefix;
    fs::create_directories(prefix.bin + "/land");
    // As a read-only folder is for any user but root.
    test::FailingFileLayer layer;
    layer.readOnlyFolder = prefix.bin;
    DrawContext context(layer);
    ScopedDrawContext scoped(context);
    const ProgramFolders folders = FindProgramFolders(prefix.environment());
    EXPECT_TRUE(folders.installed());
    EXPECT_EQ(folders.home, prefix.user + "/.local/share/ziehwerk/");
}

TEST(ProgramFolders, APrefixWithoutTheDataFolderIsNamed) {
    Prefix prefix(false);
    const ProgramFolders folders = FindProgramFolders(prefix.environment());
    const auto missing = MissingProgramFiles(folders);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find(prefix.share + "/land/"), std::string::npos) << *missing;
}

// A home named by ZIEHWERK_HOME or --home that is not there is named once, as a folder, rather
// than each file in it as missing.
TEST(ProgramFolders, AMissingHomeIsNamedOnceAsAFolder) {
    TestHome scratch;
    const std::string gone = scratch.path("gone");
    const auto missing = MissingProgramFiles(FindProgramFolders({gone, scratch.path(""), "", ""}));
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, "Der Ordner " + gone +
                            "/ ist nicht vorhanden. Nennen Sie mit ZIEHWERK_HOME oder --home "
                            "einen vorhandenen Ordner.");

    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCli("ziehwerk-cli",
                          {"--home", gone, "--settings", scratch.settings(), "sheet"}, out, err),
              1);
    EXPECT_EQ(err.str(), "ziehwerk-cli: " + *missing + "\n");
    EXPECT_FALSE(fs::exists(gone));
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

struct Start {
    test::FakePlatform platform;
    MainForm main;
    Start(const Prefix& prefix, const FolderEnvironment& environment)
        : main(platform, FindProgramFolders(environment), prefix.scratch.settings()) {
        main.FormShow({}, StartupOptions{false});
    }
};

TEST(PlayerFolder, TheFirstStartCopiesTheBundledDatabaseAndSaysSo) {
    Prefix prefix;
    const std::string database = prefix.user + "/.local/share/ziehwerk/ZahlenUK.dat";
    {
        Start start(prefix, prefix.environment());
        EXPECT_FALSE(start.main.startFailed);
        ASSERT_FALSE(start.platform.messages.empty());
        EXPECT_NE(start.platform.messages.front().find(database), std::string::npos);
        EXPECT_NE(start.platform.messages.front().find("mitgelieferten Ziehungen angelegt"),
                  std::string::npos);
        EXPECT_EQ(Bytes(database), Bytes(prefix.share + "/ZahlenUK.dat"));
        EXPECT_EQ(start.main.form.DataHome, prefix.share + "/");
    }
    // The database is the player's from then on: a later start leaves it as it is.
    fs::resize_file(database, TZiehung::kSize);
    Start again(prefix, prefix.environment());
    EXPECT_FALSE(again.main.startFailed);
    EXPECT_TRUE(again.platform.messages.empty());
    EXPECT_EQ(ReadAllDraws(database).size(), 1u);
}

TEST(PlayerFolder, BadFoldersAreNamedAndNoDatabaseIsMade) {
    {  // the bundled history is missing
        Prefix prefix;
        fs::remove(prefix.share + "/ZahlenUK.dat");
        Start start(prefix, prefix.environment());
        EXPECT_TRUE(start.main.startFailed);
        ASSERT_EQ(start.platform.messages.size(), 1u);
        EXPECT_NE(start.platform.messages[0].find(prefix.share + "/ZahlenUK.dat"),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(prefix.user + "/.local/share/ziehwerk/ZahlenUK.dat"));
    }
    {  // XDG_DATA_HOME cannot hold a folder (a file stands in its way)
        Prefix prefix;
        prefix.scratch.writeFile("blocked", "a file");
        const std::string blocked = prefix.scratch.path("blocked");
        Start start(prefix, {"", prefix.bin, blocked, prefix.user});
        EXPECT_TRUE(start.main.startFailed);
        ASSERT_EQ(start.platform.messages.size(), 1u);
        EXPECT_NE(start.platform.messages[0].find(blocked + "/ziehwerk/"), std::string::npos);
    }
}

}  // namespace
}  // namespace zw
