/*
 * Tests the per-database FileLock when another process holds it, when it is taken again in the
 * same thread, when another thread waits for it, and when a symlink stands at its path. Also
 * checks that an open TZiehungsDatei will not append to a file that was replaced after it was
 * read. Failures arrive as IoError, whose ErrorValue gives the kind and the path. DrawContext with
 * ScopedDrawContext sets the lock wait for code such as MergeDraws, which takes the lock itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "draws/DrawContext.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"
#include "platform/ErrorTexts.h"
#include "support/OtherProgramHoldsLock.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using namespace std::chrono_literals;
using test::MakeDraw;
using test::OtherProgramHoldsLock;
using test::TestHome;

// Both dates come before kLater's, so merging kLater adds exactly one record.
const std::vector<TZiehung> kDraws = {MakeDraw({"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}),
                                      MakeDraw({"26.11.1994", {8, 9, 10, 11, 12, 13, 14}})};
const TZiehung kLater = MakeDraw({"30.11.1994", {15, 16, 17, 18, 19, 20, 21}});

// Writes draws as another program would: its own copy, renamed over the file.
void otherProgramWrites(const TestHome& home, const std::vector<TZiehung>& draws) {
    // Serialises each draw into a full kSize buffer, so the file has the same layout as the
    // database.
    std::string bytes;
    for (const TZiehung& z : draws) {
        std::uint8_t buffer[TZiehung::kSize] = {};
        z.toBytes(buffer);
        bytes.append(reinterpret_cast<const char*>(buffer), sizeof buffer);
    }
    home.writeFile("other.tmp", bytes);
    // Renaming the temporary over the database swaps in a new file rather than changing the bytes
    // in place; an ASSERT here only ends this helper.
    ASSERT_EQ(std::rename(home.path("other.tmp").c_str(), home.database().c_str()), 0);
}

TEST(FileLock, AnotherProgramsLockIsAwaitedThenNamedInAClearMessage) {
    TestHome home;
    home.writeDraws(kDraws);
    const std::string before = home.readFile("ZahlenUK.dat");
    {
        OtherProgramHoldsLock other(home.database());
        const auto start = std::chrono::steady_clock::now();
        try {
            // With 300 ms to wait, the constructor has to give up and throw, since the other
            // process keeps the lock.
            FileLock lock(home.database(), 300ms);
            ADD_FAILURE() << "locked twice";
        } catch (const IoError& e) {
            EXPECT_EQ(e.error(), ErrorValue(ErrorKind::LockBusy, {home.database()}));
        }
        // Confirms the lock waited the whole timeout before failing, rather than failing at once.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

        {
            DrawContext shortWait;
            // MergeDraws takes the lock itself, so its wait can only be shortened through the
            // scoped context.
            shortWait.lockWait = 200ms;
            ScopedDrawContext scoped(shortWait);
            try {
                MergeDraws(home.database(), {kLater});
                ADD_FAILURE() << "merged without the lock";
            } catch (const IoError& e) {
                EXPECT_EQ(e.error(), ErrorValue(ErrorKind::LockBusy, {home.database()}));
            }
        }
        // Identical bytes show that the refused merge wrote nothing.
        EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
    }
    // Released when the other program ends, even by a kill.
    EXPECT_EQ(MergeDraws(home.database(), {kLater}).added, 1);
}

TEST(FileLock, NestsWithinOneThreadAndKeepsOtherThreadsWaiting) {
    TestHome home;
    std::vector<int> order;
    std::thread second;
    {
        // The outer lock is held until the end of this block, so the inner lock with 0 ms would
        // throw unless a nested lock in the same thread is granted at once.
        FileLock outer(home.database());
        { FileLock inner(home.database(), 0ms); }  // nested: taken at once
        // The thread blocks in FileLock until outer is released, and only then pushes 2.
        second = std::thread([&] {
            FileLock lock(home.database());
            order.push_back(2);
        });
        // Gives the thread time to try for the lock first, so a lock that failed to block it would
        // put 2 before 1. The lock is also what keeps the two pushes to order apart.
        std::this_thread::sleep_for(100ms);
        order.push_back(1);
    }
    second.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(FileLock, AnAppendRefusesAFileAnotherProgramReplacedSinceItWasRead) {
    TestHome home;
    home.writeDraws(kDraws);
    TZiehungsDatei file;
    file.Oeffnen(home.database());
    TZiehung z;
    // Reading to the end leaves the file positioned where Schreiben would append.
    while (!file.Ende())
        file.Lesen(z);
    // The database is replaced by a file holding only the first draw.
    otherProgramWrites(home, {kDraws[0]});
    try {
        file.Schreiben(kLater);
        ADD_FAILURE() << "appended to a file no longer there";
    } catch (const IoError& e) {
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::ChangedMeanwhile, {home.database()}));
    }
    file.Schliessen();
    // One record means the replacement stayed whole and the refused append added nothing.
    EXPECT_EQ(ReadAllDraws(home.database()).size(), 1u);  // the other program's file, whole
}

TEST(FileLock, ALinkInPlaceOfTheLockFileIsNamedAsSuch) {
    TestHome home;
    home.writeDraws(kDraws);
    // The link target does not exist; the lock refuses the link by kind and names the lock path,
    // not the database.
    std::filesystem::create_symlink(home.path("elsewhere"), home.database() + ".lock");
    try {
        FileLock lock(home.database());
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::LockIsLink, {home.database() + ".lock"}));
    }
}

}  // namespace
}  // namespace zw
