#include <gtest/gtest.h>

#include <filesystem>

#include "cli/Command.h"
#include "cli/CommandHelp.h"
#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(CliHelp, ListsEveryCommandWithItsOneLineDescription) {
    test::TestHome home;
    const auto r = test::RunCliIn(home, {"--help"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--home"), std::string::npos);  // the global options
    for (const cli::Command& command : cli::Commands()) {
        const cli::CommandHelp* help = cli::FindCommandHelp(command.name);
        ASSERT_NE(help, nullptr) << command.name;
        EXPECT_FALSE(help->description.empty()) << command.name;
        EXPECT_EQ(help->description.find('\n'), std::string::npos) << command.name;
        const std::string line = "  " + command.name + " ";
        const auto at = r.out.find(line);
        ASSERT_NE(at, std::string::npos) << command.name;
        const std::string rest = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(rest.find(help->description), std::string::npos) << rest;
    }
}

TEST(CliHelp, EachCommandShowsItsArgumentsAndExitsZero) {
    test::TestHome home;
    for (const cli::Command& command : cli::Commands()) {
        for (const char* ask : {"--help", "-h"}) {
            const auto r = test::RunCliIn(home, {command.name, ask});
            EXPECT_EQ(r.status, 0) << command.name;
            EXPECT_EQ(r.out.rfind("Usage: ziehwerk-cli [GLOBAL OPTIONS] " + command.name, 0), 0u)
                << r.out;
        }
    }
    const auto import = test::RunCliIn(home, {"import", "--help"});
    EXPECT_NE(import.out.find("import FILE"), std::string::npos);
    EXPECT_NE(import.out.find("DrawDate"), std::string::npos);
}

TEST(CliHelp, SaysHowToChooseTheDrawTheRowsAndTheUpdateServer) {
    test::TestHome home;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"delete", "--help"}, {"sheet", "--help"}}) {
        const auto r = test::RunCliIn(home, args);
        EXPECT_NE(r.out.find("--set DateTimePicker1=DATE"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--set EditN"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("ziehwerk-cli names"), std::string::npos) << r.out;
    }
    EXPECT_NE(test::RunCliIn(home, {"--help"}).out.find("--set UpdateServer="), std::string::npos);
    EXPECT_NE(test::RunCliIn(home, {"update", "--help"}).out.find("--set UpdateServer="),
              std::string::npos);
}

TEST(CliHelp, TouchesNoFile) {
    test::TestHome home;
    const auto before = FilesIn(home.home());
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"draws", "--help"},
                                                 {"--save", "calc", "--help"},
                                                 {"import", "x.csv", "-h"}}) {
        EXPECT_EQ(test::RunCliIn(home, args).status, 0) << args.front();
        EXPECT_EQ(FilesIn(home.home()), before) << testing::PrintToString(args);
    }
}

TEST(CliHelp, VersionPrintsTheNameAndVersionWithoutACommand) {
    test::TestHome home;
    const auto before = FilesIn(home.home());
    const auto r = test::RunCliIn(home, {"--version"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("ziehwerk-cli (Ziehwerk) ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find_first_of("0123456789"), std::string::npos) << r.out;
    EXPECT_EQ(FilesIn(home.home()), before);
}

TEST(CliHelp, UnknownCommandWithHelpIsStillAUsageError) {
    test::TestHome home;
    EXPECT_EQ(test::RunCliIn(home, {"frobnicate", "--help"}).status, 2);
}

}  // namespace
}  // namespace zw
