// The command line run as real processes on one database: killed at random moments during an
// import, and two imports at once. The database must be complete and sorted after each.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawMerge.h"
#include "lotto/Eras.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

using test::TestHome;

std::string cliPath() {
    return test::CliExe();
}

pid_t startCli(const TestHome& home, const std::vector<std::string>& command) {
    std::vector<std::string> args = {cliPath(),       "--home",  home.home(), "--settings",
                                     home.settings(), "--today", "2026-12-12"};
    args.insert(args.end(), command.begin(), command.end());
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string bytesOf(const std::vector<TZiehung>& draws) {
    std::string bytes;
    for (const TZiehung& z : draws) {
        std::uint8_t buffer[TZiehung::kSize] = {};
        z.toBytes(buffer);
        bytes.append(reinterpret_cast<const char*>(buffer), sizeof buffer);
    }
    return bytes;
}

// A large history (every Saturday from 1994 with two rounds, about 3,300 records) and the
// Wednesdays missing from it, split in two CSVs.
struct Histories {
    std::vector<TZiehung> stored;
    std::vector<TZiehung> first, second;
    std::string merged;  // the database after both imports

    Histories() {
        const auto draws = test::SyntheticDraws(3320, DateFromCivil(1994, 11, 19), 99);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            if (i % 2 == 0) {
                // Two different rounds: a night never holds one draw twice.
                TZiehung second = draws[i];
                second.Zahlen[6] = static_cast<std::uint8_t>(
                    second.Zahlen[6] % lotto::EraOf(second.Datum).balls + 1);
                stored.push_back(draws[i]);
                stored.push_back(second);
            } else
                (i % 4 == 1 ? first : second).push_back(draws[i]);
        }
        std::vector<TZiehung> all = stored;
        MergeNewDates(all, first);
        MergeNewDates(all, second);
        merged = bytesOf(all);
    }
};

void writeCsv(const TestHome& home, const std::string& name, std::vector<TZiehung> rows) {
    std::reverse(rows.begin(), rows.end());  // newest first, as the operator's file
    home.writeFile(name, WriteDrawCsv(rows));
}

class ConcurrentImport : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(cliPath()))
            GTEST_SKIP() << "ziehwerk-cli is not built beside the tests";
    }
};

TEST_F(ConcurrentImport, AKilledImportLeavesTheOldOrTheNewDatabaseComplete) {
    const Histories h;
    TestHome home;
    writeCsv(home, "new.csv", h.first);
    const std::string before = bytesOf(h.stored);
    std::vector<TZiehung> afterDraws = h.stored;
    MergeNewDates(afterDraws, h.first);
    const std::string after = bytesOf(afterDraws);

    // How long an import takes here, to kill within it.
    WriteDrawFile(home.database(), h.stored);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(waitFor(startCli(home, {"import", home.path("new.csv")})), 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_EQ(home.readFile("ZahlenUK.dat"), after);

    std::mt19937 random(20261213);
    int killedMidway = 0;
    // Until ten imports were killed midway: on a busy machine some end before their kill.
    for (int round = 0; round < 60 && killedMidway < 10; ++round) {
        SCOPED_TRACE(round);
        WriteDrawFile(home.database(), h.stored);
        const pid_t child = startCli(home, {"import", home.path("new.csv")});
        std::this_thread::sleep_for(std::chrono::microseconds(random() % took.count()));
        ::kill(child, SIGKILL);
        if (waitFor(child) == -SIGKILL)
            ++killedMidway;
        const std::string now = home.readFile("ZahlenUK.dat");
        EXPECT_TRUE(now == before || now == after) << now.size() << " bytes";
    }
    EXPECT_EQ(killedMidway, 10);

    // The next run clears the copies the killed ones left.
    ASSERT_EQ(waitFor(startCli(home, {"import", home.path("new.csv")})), 0);
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), after);
    for (const auto& entry : std::filesystem::directory_iterator(home.home()))
        EXPECT_EQ(entry.path().string().find(".zwtmp"), std::string::npos) << entry.path();
}

TEST_F(ConcurrentImport, TwoImportsAtOnceBothLand) {
    const Histories h;
    TestHome home;
    writeCsv(home, "first.csv", h.first);
    writeCsv(home, "second.csv", h.second);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        WriteDrawFile(home.database(), h.stored);
        const pid_t a = startCli(home, {"--save", "import", home.path("first.csv")});
        const pid_t b = startCli(home, {"--save", "import", home.path("second.csv")});
        EXPECT_EQ(waitFor(a), 0);
        EXPECT_EQ(waitFor(b), 0);
        EXPECT_EQ(home.readFile("ZahlenUK.dat"), h.merged);
        EXPECT_NE(home.readFile("settings.reg").find("\"UpDown3\""), std::string::npos);
    }
}

}  // namespace
}  // namespace zw
