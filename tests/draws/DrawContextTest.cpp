/*
 * Checks that a DrawContext made current by ScopedDrawContext decides the file layer, day names,
 * draws cache and lock wait for the code running under it, and that leaving the scope brings back
 * the previous context. Lock state is probed from a second thread that tries the lock with no
 * wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "draws/Dates.h"
#include "draws/DrawContext.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileChecks.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "support/FailingFileLayer.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using namespace std::chrono_literals;
using test::TestHome;

// Whether another thread gets the lock of path at once.
bool otherThreadLocks(const std::string& path) {
    // The new thread tries the lock with a zero wait, so a held lock throws IoError at once and
    // false is returned instead of blocking.
    bool locked = false;
    std::thread([&] {
        try {
            FileLock lock(path, 0ms);
            locked = true;
        } catch (const IoError&) {
        }
    }).join();
    return locked;
}

TEST(DrawContext, EverythingGoesThroughTheContextInForceAndComesBackAfterIt) {
    TestHome home;
    home.writeDraws({{"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}});
    const auto outerDraws = CurrentDraws(home.database());
    const DayNames outerDays = CurrentDayNames();
    test::FailingFileLayer layer;
    // With this setting the layer makes the file disappear once opened, so any read through it
    // fails.
    layer.vanishAfterOpen = true;
    {
        DrawContext inner(layer);
        inner.dayNames = DayNames::english();
        // For the lifetime of scoped, Files(), the day names and the draws cache are taken from
        // inner.
        ScopedDrawContext scoped(inner);

        EXPECT_EQ(&Files(), &layer);
        EXPECT_EQ(FormatShortDayDate(DateFromCivil(1994, 11, 19)), "Sat 19.11.94");
        // A cache of its own: the file is read again, through the test's layer.
        EXPECT_THROW(CurrentDraws(home.database()), IoError);
    }
    home.writeDraws({{"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}});
    // Once scoped is destroyed, the previous file layer, day names and cached draws are in force
    // again.
    EXPECT_NE(&Files(), &layer);
    EXPECT_EQ(CurrentDayNames().longNames, outerDays.longNames);
    EXPECT_EQ(CurrentDraws(home.database())->draws.size(), outerDraws->draws.size());
}

TEST(DrawContext, TheLockWaitIsTheContexts) {
    TestHome home;
    FileLock held(home.database());
    std::thread([&] {
        DrawContext shortWait;
        // A FileLock made without an explicit wait takes the 50 ms of the context in force, so the
        // attempt fails quickly while the main thread holds the lock.
        shortWait.lockWait = 50ms;
        ScopedDrawContext scoped(shortWait);
        const auto start = std::chrono::steady_clock::now();
        // Another table: this thread waits at the lock file as another program would.
        EXPECT_THROW(FileLock lock(home.database()), IoError);
        // Two seconds is only a loose bound showing that the short wait, not a longer default, was
        // used.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    }).join();
}

TEST(DrawContext, ALockIsReleasedInTheTableItWasTakenIn) {
    TestHome home;
    auto lock = std::make_unique<FileLock>(home.database());
    EXPECT_FALSE(otherThreadLocks(home.database()));
    {
        DrawContext other;
        ScopedDrawContext scoped(other);
        // The lock was taken under the default context but is released while another context is
        // current; the check after the scope shows the release still reached the file.
        lock.reset();
    }
    EXPECT_TRUE(otherThreadLocks(home.database()));
}

}  // namespace
}  // namespace zw
