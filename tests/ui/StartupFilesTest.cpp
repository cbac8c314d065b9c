/*
 * Drives MainForm start-up and close against a temporary home to check how file failures reach the
 * user. The first test converts an old-layout Zahlen.dat through a file layer that runs out of
 * space, then starts again with the normal layer and expects the conversion to succeed with two
 * draws. A directory in place of Zahlen.dat must fail at every start, and no database may appear.
 * The second test holds the settings lock from outside, so closing must report the other program
 * and leave its file as written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "draws/DrawContext.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileLayer.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "support/FailingFileLayer.h"
#include "support/FakePlatform.h"
#include "support/OtherProgramHoldsLock.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

using test::MakeDraw;
using test::TestHome;

// Serialises two draws into a full-size record buffer and appends only the first
// TZiehung::kOldSize bytes of each, so the result is a file of old-layout records.
std::string oldRecords() {
    std::string bytes;
    for (const auto& z : {MakeDraw({"19.11.1994", {30, 3, 5, 44, 14, 22, 10, 4}}),
                          MakeDraw({"26.11.1994", {16, 6, 44, 31, 12, 15, 37, 2}})}) {
        std::uint8_t buffer[TZiehung::kSize] = {};
        z.toBytes(buffer);
        bytes.append(reinterpret_cast<const char*>(buffer), TZiehung::kOldSize);
    }
    return bytes;
}

// True once any shown message names Zahlen.dat as not convertible; the order and any other
// messages do not matter.
bool saysConversionFailed(const test::FakePlatform& platform) {
    for (const std::string& m : platform.messages)
        if (m.find("\"Zahlen.dat\" konnte nicht umgewandelt werden") != std::string::npos)
            return true;
    return false;
}

TEST(StartupFiles, AFailedConversionIsSaidAndTriedAgainAtTheNextStart) {
    TestHome home;
    home.writeFile("Zahlen.dat", oldRecords());
    {
        test::FakePlatform platform;
        test::FailingFileLayer full;
        // With this limit the failing layer makes the conversion write run out of space, and the
        // test expects the first message to report a full disk.
        full.bytesUntilFull = 40;
        DrawContext context(full);
        ScopedDrawContext scoped(context);
        MainForm main(platform, home.home(), home.settings());
        main.FormShow();
        EXPECT_TRUE(saysConversionFailed(platform));
        EXPECT_NE(platform.messages.front().find("Kein Platz mehr auf dem Datenträger"),
                  std::string::npos);
    }
    // The failed run must leave nothing behind; the second start below then converts with the
    // normal file layer and finds both records.
    EXPECT_FALSE(std::filesystem::exists(home.database()));
    {
        test::FakePlatform platform;
        MainForm main(platform, home.home(), home.settings());
        main.FormShow();
        EXPECT_FALSE(saysConversionFailed(platform));
    }
    EXPECT_EQ(ReadAllDraws(home.database()).size(), 2u);

    // An old file that cannot be read at all: said at every start, nothing made in its place.
    TestHome other;
    // A directory under the old file's name makes it unreadable.
    std::filesystem::create_directory(other.path("Zahlen.dat"));
    test::FakePlatform platform;
    MainForm main(platform, other.home(), other.settings());
    main.FormShow();
    EXPECT_TRUE(saysConversionFailed(platform));
    EXPECT_FALSE(std::filesystem::exists(other.database()));
    // Neither an update nor an import makes an empty database in its place meanwhile.
    platform.messages.clear();
    // Points the update at a local address where it fails; this must give exactly one message and
    // still no database.
    main.form["UpdateServer"].text = "http://127.0.0.1:9";
    main.Click("Aktualisieren1");
    EXPECT_EQ(platform.messages.size(), 1u);
    // Merging into the missing database must throw IoError instead of creating it.
    EXPECT_THROW(
        MergeDraws(other.database(), {test::MakeDraw({"02.03.2016", {1, 2, 3, 4, 5, 6, 7}})}),
        IoError);
    EXPECT_FALSE(std::filesystem::exists(other.database()));
}

TEST(StartupFiles, SettingsChangedByAnotherProgramAreKeptAtClose) {
    TestHome home;
    home.writeFile("settings.reg", "Windows Registry Editor Version 5.00\n");
    test::FakePlatform platform;
    MainForm main(platform, home.home(), home.settings());
    main.FormShow();

    // Holds the settings file's lock from outside until release, so close cannot take it.
    test::OtherProgramHoldsLock other(home.settings());
    std::optional<std::string> error;
    {
        DrawContext shortWait;
        // A 200 ms lock wait keeps the failing close short.
        shortWait.lockWait = std::chrono::milliseconds(200);
        ScopedDrawContext scoped(shortWait);
        error = main.FormClose();
    }
    other.release();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("anderes Programm"), std::string::npos) << *error;
    // The content the other program wrote stays exactly as it was.
    EXPECT_EQ(home.readFile("settings.reg"), "Windows Registry Editor Version 5.00\n");
    EXPECT_FALSE(main.FormClose().has_value());  // the lock went with the other program
}

}  // namespace
}  // namespace zw
