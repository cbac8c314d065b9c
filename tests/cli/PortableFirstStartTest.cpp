// The program run straight from a fresh build folder, before and after `make run` builds the
// database beside it: the window must never be left with no draws for good.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "draws/DrawSnapshot.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

// build/bin with the command line and the language files, as the build leaves it, and a small
// draw history of three nights in data/.
struct BuildFolder {
    test::TestHome scratch;
    std::string bin = scratch.path("build/bin");
    std::string history = scratch.path("build/history");
    std::string data = scratch.path("data");

    BuildFolder() {
        fs::create_directories(bin);
        fs::copy(test::CliExe(), bin + "/ziehwerk-cli");
        fs::copy(test::DataDir() + "land", bin + "/land", fs::copy_options::recursive);
        fs::create_directories(data);
        scratch.writeFile("data/uk-lotto-draws.csv",
                          "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                          "2016-03-12,11,21,31,41,51,52,1\n"
                          "2016-03-09,1,2,3,4,5,6,8\n"
                          "2016-03-05,3,12,25,33,41,59,7\n");
    }

    // A shell command with the environment of a player who names no folder.
    int shell(const std::string& command) const {
        const std::string line = "cd " + scratch.home() + " && env -u ZIEHWERK_HOME " +
                                 "ZIEHWERK_SETTINGS=" + scratch.settings() + " " + command + " >>" +
                                 scratch.path("out.txt") + " 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The build's step that makes build/history/ZahlenUK.dat.
    void buildHistory() const {
        fs::create_directories(history);
        ASSERT_EQ(makeDatabase(history), 0) << scratch.readFile("out.txt");
    }
    // `make run`'s database step.
    int makeDatabase(const std::string& folder) const {
        return shell("bash " + test::SourceDir() + "/scripts/make-database " + folder + " " + data +
                     " " + bin + "/ziehwerk-cli");
    }
    std::size_t draws() const { return ReadAllDraws(bin + "/ZahlenUK.dat").size(); }
};

TEST(PortableFirstStart, ACommandFillsTheNewDatabaseFromTheBuildsHistory) {
    BuildFolder build;
    build.buildHistory();
    ASSERT_EQ(build.shell(build.bin + "/ziehwerk-cli names"), 0)
        << build.scratch.readFile("out.txt");
    EXPECT_EQ(build.draws(), 3u);
    EXPECT_NE(build.scratch.readFile("out.txt").find("mitgelieferten Ziehungen"), std::string::npos)
        << build.scratch.readFile("out.txt");
    ASSERT_EQ(build.makeDatabase(build.bin), 0);
    EXPECT_EQ(build.draws(), 3u);
}

TEST(PortableFirstStart, MakeRunTreatsTheEmptyDatabaseOfAnEarlierStartAsMissing) {
    BuildFolder build;  // started before the build made its history
    ASSERT_EQ(build.shell(build.bin + "/ziehwerk-cli names"), 0)
        << build.scratch.readFile("out.txt");
    ASSERT_TRUE(fs::exists(build.bin + "/ZahlenUK.dat"));
    EXPECT_EQ(build.draws(), 0u);
    ASSERT_EQ(build.makeDatabase(build.bin), 0) << build.scratch.readFile("out.txt");
    EXPECT_EQ(build.draws(), 3u);
}

}  // namespace
}  // namespace zw
