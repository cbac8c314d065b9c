#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/ReplacementFile.h"
#include "draws/ZiehungsDatei.h"
#include "platform/ErrorTexts.h"
#include "support/CliRun.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"
#include "ui/SettingsStore.h"

namespace zw {
namespace {

using test::TestHome;

// Devices, pipes, folders and giant files as the database, a CSV or the settings: each is
// refused at once with a message saying what it is, never read into memory or waited on.
TEST(HostileFiles, WhatIsNoRegularFileOrTooLargeIsRefusedWithAClearMessage) {
    TestHome home;
    ASSERT_EQ(::mkfifo(home.path("fifo.csv").c_str(), 0644), 0);
    std::filesystem::create_directory(home.path("folder.csv"));
    const std::vector<std::pair<std::string, std::string>> csvs = {
        {"/dev/zero", "keine normale Datei"},
        {home.path("fifo.csv"), "keine normale Datei"},
        {home.path("folder.csv"), "ist ein Ordner"},
    };
    for (const auto& [path, why] : csvs) {
        SCOPED_TRACE(path);
        const auto run = test::RunCliIn(home, {"--json", "import", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.json()["messages"].dump().find(why), std::string::npos) << run.out;
    }
    EXPECT_EQ(ReadAllDraws(home.database()).size(), 0u);  // nothing imported

    // A sparse database of 64 GiB: refused by every reader without allocating it.
    home.writeFile("ZahlenUK.dat", "");
    ASSERT_EQ(::truncate(home.database().c_str(), 64ll << 30), 0);
    EXPECT_THROW(ReadAllDraws(home.database()), IoError);
    TZiehungsDatei file;
    try {
        file.Oeffnen(home.database());
        ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::TooManyRecords, {home.database()}));
    }
    home.writeFile("rows.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "2000-01-01,1,2,3,4,5,6,7\n");
    const auto run = test::RunCliIn(home, {"--json", "import", home.path("rows.csv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.json()["messages"].dump().find("1.000.000"), std::string::npos) << run.out;
    EXPECT_EQ(std::filesystem::file_size(home.database()), 64ull << 30);

    // The database a device or a FIFO: refused, not hung on.
    std::filesystem::remove(home.database());
    ASSERT_EQ(::mkfifo(home.database().c_str(), 0644), 0);
    EXPECT_THROW(ReadAllDraws(home.database()), IoError);
    EXPECT_THROW(file.Oeffnen(home.database()), IoError);
    EXPECT_THROW(MergeDraws(home.database(), {}), IoError);

    // The settings: a device reads as nothing (quickly) and is never written to.
    EXPECT_FALSE(SettingsStore::Load("/dev/zero").Has("UpDown3"));
    EXPECT_TRUE(SettingsStore().Save("/dev/null").has_value());
}

TEST(HostileFiles, StaleCopiesOfEndedProgramsAreRemovedThoseOfRunningOnesKept) {
    TestHome home;
    // A process that has ended: a child that exits at once.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = home.path(".ZahlenUK.dat." + std::to_string(ended) + "-00ab.zwtmp");
    const std::string running =
        home.path(".ZahlenUK.dat." + std::to_string(::getppid()) + "-00ab.zwtmp");
    home.writeFile(std::filesystem::path(stale).filename(), "teil");
    home.writeFile(std::filesystem::path(running).filename(), "teil");
    home.writeFile("ZahlenUK.dat.zwtmp", "not one of ours by name");
    EXPECT_EQ(RemoveStaleTemporaries(home.home()), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(home.path("ZahlenUK.dat.zwtmp")));

    // Start-up clears them.
    home.writeFile(std::filesystem::path(stale).filename(), "teil");
    test::RunCliIn(home, {"--json", "view"});
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(HostileFiles, TheOrderOfTheCsvRowsDoesNotChangeTheMergedDatabase) {
    const auto draws = test::SyntheticDraws(400, 34657, 7);
    std::vector<TZiehung> stored, rows;
    for (std::size_t i = 0; i < draws.size(); ++i)
        (i % 3 == 0 ? stored : rows).push_back(draws[i]);
    rows.push_back(stored[5]);  // a date already stored is kept out
    std::vector<TZiehung> newestFirst(rows.rbegin(), rows.rend());

    TestHome a, b;
    a.writeDraws(stored);
    b.writeDraws(stored);
    const auto first = MergeDraws(a.database(), rows);
    const auto second = MergeDraws(b.database(), newestFirst);
    EXPECT_EQ(first.added, second.added);
    EXPECT_EQ(first.kept, 1);
    EXPECT_EQ(second.kept, 1);
    EXPECT_EQ(a.readFile("ZahlenUK.dat"), b.readFile("ZahlenUK.dat"));
    const auto merged = ReadAllDraws(a.database());
    EXPECT_EQ(merged.size(), draws.size());
    EXPECT_TRUE(std::is_sorted(merged.begin(), merged.end(),
                               [](const auto& x, const auto& y) { return x.Datum < y.Datum; }));
}

}  // namespace
}  // namespace zw
