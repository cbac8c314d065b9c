/*
 * Runs each way the program saves a file under faults injected by test::FailingFileLayer, which is
 * installed through DrawContext and ScopedDrawContext. For every case it checks four things. The
 * file must hold exactly its old or its new contents. The error must name the file and the system
 * cause. No copies may be left behind. No rename may come before its data is flushed. Other tests
 * cover a file that vanishes after opening, a folder without write access, writing through links,
 * mode keeping, targets that are not regular files, and a read-only database.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "draws/DrawContext.h"
#include "draws/DrawCsv.h"
#include "draws/DrawEdits.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileLayer.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/TextFile.h"
#include "draws/ZiehungsDatei.h"
#include "platform/ErrorTexts.h"
#include "support/FailingFileLayer.h"
#include "support/TestHome.h"
#include "ui/SettingsStore.h"

namespace zw {
namespace {

using test::MakeDraw;
using test::TestHome;

// kNewDraw's date follows both, so an import or an append puts it last.
const std::vector<TZiehung> kOldDraws = {MakeDraw({"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}),
                                         MakeDraw({"26.11.1994", {8, 9, 10, 11, 12, 13, 14}})};
const TZiehung kNewDraw = MakeDraw({"30.11.1994", {15, 16, 17, 18, 19, 20, 21}});

// Cuts each record to its first size bytes, and size must not exceed kSize. For example, the two
// old draws with size 16 give 32 bytes, the layout the conversion case writes as Zahlen.dat.
std::string bytesOf(const std::vector<TZiehung>& draws, std::size_t size = TZiehung::kSize) {
    std::string bytes;
    for (const TZiehung& z : draws) {
        std::uint8_t buffer[TZiehung::kSize] = {};
        z.toBytes(buffer);
        bytes.append(reinterpret_cast<const char*>(buffer), size);
    }
    return bytes;
}

// Names in the folder besides the expected ones: copies left behind.
std::vector<std::string> leftovers(const TestHome& home, const std::string& file) {
    // Anything besides the saved file, its .lock, and the Zahlen.dat source of the conversion
    // counts as a leftover copy.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home.home())) {
        const std::string name = entry.path().filename().string();
        if (name != file && name != file + ".lock" && name != "Zahlen.dat")
            names.push_back(name);
    }
    return names;
}

// One way the program saves a file: what is there before, the save, and the two complete
// contents the file may have afterwards.
struct SavePath {
    // Appears in the trace to say which path failed.
    std::string name;
    // The file read back after the save and compared byte for byte.
    std::string file;
    std::function<void(const TestHome&)> prepare;
    // IoError is the only exception the test loop catches, so any other failure ends the test.
    std::function<void(const TestHome&)> save;  // throws IoError on failure
    // Exact contents expected when the save reports an error.
    std::string before;
    // Exact contents expected when the save reports no error.
    std::string after;
};

std::vector<SavePath> savePaths() {
    const std::string oldText = "alte Tippreihen\r\n1,2,3,4,5,6\r\n";
    const std::string newText = "neue Tippreihen\r\n7,8,9,10,11,12\r\n";
    SettingsStore settings;
    // One stored value makes ToText differ from oldText, so a success can be told apart from the
    // old file.
    settings.WriteInteger("UpDown3", 4);
    return {
        {"tip, list and report files", "Tipp.tkz",
         [=](const TestHome& h) { h.writeFile("Tipp.tkz", oldText); },
         [=](const TestHome& h) { WriteFileAtomically(h.path("Tipp.tkz"), newText); }, oldText,
         newText},
        {"settings", "settings.reg",
         [=](const TestHome& h) { h.writeFile("settings.reg", oldText); },
         [=](const TestHome& h) {
             // Save returns an optional error rather than throwing; turning it into IoError lets
             // the loop handle every path the same way.
             if (const auto error = settings.Save(h.settings()))
                 throw IoError(*error);
         },
         oldText, settings.ToText()},
        {"database rewrite by the import", "ZahlenUK.dat",
         [](const TestHome& h) { h.writeDraws(kOldDraws); },
         [](const TestHome& h) { MergeDraws(h.database(), {kNewDraw}); }, bytesOf(kOldDraws),
         bytesOf({kOldDraws[0], kOldDraws[1], kNewDraw})},
        {"database rewrite by an entry or a deletion", "ZahlenUK.dat",
         [](const TestHome& h) { h.writeDraws(kOldDraws); },
         [](const TestHome& h) {
             // The expected result holds kNewDraw alone, not the two draws read back beforehand.
             RewriteDatabase(h.database(), ReadAllDraws(h.database()), {kNewDraw});
         },
         bytesOf(kOldDraws), bytesOf({kNewDraw})},
        {"database append", "ZahlenUK.dat", [](const TestHome& h) { h.writeDraws(kOldDraws); },
         [](const TestHome& h) {
             // As the update appends each draw it gets.
             TZiehungsDatei file;
             // Opening, appending and closing are the steps of the append path, each taken under
             // the failing layer.
             file.Oeffnen(h.database());
             file.Append(kNewDraw);
             file.Schliessen();
         },
         bytesOf(kOldDraws), bytesOf({kOldDraws[0], kOldDraws[1], kNewDraw})},
        {"conversion of the old file", "ZahlenUK.dat",
         [](const TestHome& h) { h.writeFile("Zahlen.dat", bytesOf(kOldDraws, 16)); },
         [](const TestHome& h) { KonvertiereAltdatei(h.home()); }, std::string(),
         bytesOf(kOldDraws)},
    };
}

// One injected fault, plus the error kind the save must report for it.
struct Fault {
    std::string name;
    // Cases that use no disk-full fault set this to -1.
    long long bytesUntilFull;
    bool failRename;
    // ErrorKind::Text marks only the no-fault case, and there no error is allowed at all.
    ErrorKind why;  // what the system said, in the error or among its causes
};

// Depth-first search through the error and its causes. For example, FolderNotWritable with cause
// AccessDenied matches either kind.
bool Names(const ErrorValue& error, ErrorKind kind) {
    return error.kind == kind ||
           std::any_of(error.causes.begin(), error.causes.end(),
                       [kind](const ErrorValue& c) { return Names(c, kind); });
}

TEST(SafeSave, EverySavePathLeavesTheOldOrTheNewFileCompleteAndSaysWhy) {
    // Disk-full at 0, 5, 40 and 70 bytes cuts the write at different points of the new contents.
    const std::vector<Fault> faults = {
        {"disk full at once", 0, false, ErrorKind::NoSpace},
        {"disk full after 5 bytes", 5, false, ErrorKind::NoSpace},
        {"disk full after 40 bytes", 40, false, ErrorKind::NoSpace},
        {"disk full after 70 bytes", 70, false, ErrorKind::NoSpace},
        {"rename fails", -1, true, ErrorKind::DiskFault},
        {"no fault", -1, false, ErrorKind::Text},
    };
    for (const SavePath& path : savePaths()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(path.name + ", " + fault.name);
            TestHome home;
            path.prepare(home);
            // A fresh layer for each case, so a fault setting never carries over.
            test::FailingFileLayer layer;
            layer.bytesUntilFull = fault.bytesUntilFull;
            layer.failRename = fault.failRename;
            std::string error;
            ErrorValue value;
            {
                // The scope ends before the file is read back, so the failing layer affects only
                // the save.
                DrawContext context(layer);
                ScopedDrawContext scoped(context);
                try {
                    path.save(home);
                } catch (const IoError& e) {
                    error = e.what();
                    value = e.error();
                }
            }
            const std::string now = home.readFile(path.file);
            // With no error the new contents must be there. With an error the old ones must be,
            // and the message has to name the file and the system's cause.
            if (error.empty()) {
                EXPECT_EQ(now, path.after);
            } else {
                EXPECT_EQ(now, path.before) << error;
                EXPECT_NE(error.find(path.file), std::string::npos) << error;
                EXPECT_TRUE(Names(value, fault.why)) << error;
            }
            // A disk full at the first byte must always be reported. A failed rename must be
            // reported for every path except the append.
            if (fault.bytesUntilFull == 0 || (fault.failRename && path.name != "database append")) {
                EXPECT_FALSE(error.empty()) << "the fault went unnoticed";
            }
            if (fault.why == ErrorKind::Text) {
                EXPECT_EQ(error, "");
            }
            // Checked after failures too: a failed save must still remove its temporary.
            EXPECT_EQ(leftovers(home, path.file), std::vector<std::string>{});
            // A rename of data not yet on the disk could leave an empty file after a crash.
            EXPECT_EQ(layer.renamedUnflushed, std::vector<std::string>{});
        }
    }
}

// Each reader opens its file, the failing layer deletes the file right after the open, and the
// reader must throw an IoError naming it.
TEST(SafeSave, AFileThatVanishesWhileOpenIsAnErrorAndNothingIsWritten) {
    TestHome home;
    home.writeDraws(kOldDraws);
    home.writeFile("draws.csv", "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n");
    home.writeFile("Tipp.tkz", "1,2,3,4,5,6\n");
    const std::vector<std::pair<std::string, std::function<void()>>> readers = {
        {"ZahlenUK.dat", [&] { ReadAllDraws(home.database()); }},
        {"ZahlenUK.dat", [&] { MergeDraws(home.database(), {kNewDraw}); }},
        {"ZahlenUK.dat",
         [&] {
             TZiehungsDatei file;
             file.Oeffnen(home.database());
             TZiehung z;
             file.Lesen(z);
         }},
        {"draws.csv", [&] { ReadDrawCsvFile(home.path("draws.csv")); }},
        {"Tipp.tkz", [&] { ReadTextLines(home.path("Tipp.tkz")); }},
    };
    for (const auto& [file, read] : readers) {
        SCOPED_TRACE(file);
        // The previous pass deleted one of the files, so all three are written again each time.
        home.writeDraws(kOldDraws);
        home.writeFile("draws.csv",
                       "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n");
        home.writeFile("Tipp.tkz", "1,2,3,4,5,6\n");
        test::FailingFileLayer layer;
        layer.vanishAfterOpen = true;
        DrawContext context(layer);
        ScopedDrawContext scoped(context);
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        // The reader must not create a new file at the vanished path.
        EXPECT_FALSE(std::filesystem::exists(home.path(file)));  // nothing made in its place
    }
}

// WriteDrawFile must report FolderNotWritable naming the folder and the file, with AccessDenied as
// the cause.
TEST(SafeSave, AFolderWithoutWriteAccessIsNamedAsTheCause) {
    TestHome home;
    home.writeDraws(kOldDraws);
    test::FailingFileLayer layer;
    layer.folderReadOnly = true;
    DrawContext context(layer);
    ScopedDrawContext scoped(context);
    try {
        WriteDrawFile(home.database(), {kNewDraw});
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        const std::string folder = std::filesystem::path(home.database()).parent_path().string();
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::FolderNotWritable, {folder, home.database()},
                                        {ErrorValue(ErrorKind::AccessDenied)}));
    }
    // The old database is still readable in full after the refused write.
    EXPECT_EQ(ReadAllDraws(home.database()).size(), kOldDraws.size());
}

// What a save finds at the path decides what happens to it.
TEST(SafeSave, WritesThroughALinkKeepsTheModeRefusesNonRegularFiles) {
    TestHome home;
    namespace fs = std::filesystem;

    // A link is written through: the link stays, its target gets the content.
    home.writeFile("real.tkz", "alt");
    fs::create_symlink(home.path("real.tkz"), home.path("link.tkz"));
    WriteFileAtomically(home.path("link.tkz"), "neu");
    EXPECT_TRUE(fs::is_symlink(home.path("link.tkz")));
    EXPECT_EQ(home.readFile("real.tkz"), "neu");

    // The mode of the replaced file is kept.
    home.writeFile("private.tkz", "alt");
    ::chmod(home.path("private.tkz").c_str(), 0600);
    WriteFileAtomically(home.path("private.tkz"), "neu");
    EXPECT_EQ(fs::status(home.path("private.tkz")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Links planted at names an old version used for its copies lead nowhere now.
    home.writeFile("victim", "unberührt");
    // All three planted links point at victim, which must stay untouched.
    for (const char* planted : {"ZahlenUK.dat~", "ZahlenUK.dat.tmp", "Zahlen.da~"})
        fs::create_symlink(home.path("victim"), home.path(planted));
    home.writeDraws(kOldDraws);
    MergeDraws(home.database(), {kNewDraw});
    EXPECT_EQ(home.readFile("victim"), "unberührt");
    // The merge still succeeds next to the planted links.
    EXPECT_EQ(ReadAllDraws(home.database()).size(), 3u);

    ASSERT_EQ(::mkfifo(home.path("fifo").c_str(), 0644), 0);
    // A link to a device is refused as a non-regular file, reported under the link's own path.
    fs::create_symlink("/dev/null", home.path("device"));
    fs::create_directory(home.path("folder"));
    home.writeFile("readonly", "alt");
    ::chmod(home.path("readonly").c_str(), 0444);
    // Each target and the ErrorKind expected for it; the error's only path is the target's.
    const std::vector<std::pair<std::string, ErrorKind>> refused = {
        {"fifo", ErrorKind::NotRegularFile},
        {"device", ErrorKind::NotRegularFile},
        {"folder", ErrorKind::IsFolder},
        {"readonly", ErrorKind::FileReadOnly},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(name);
        try {
            WriteFileAtomically(home.path(name), "neu");
            ADD_FAILURE() << "written";
        } catch (const IoError& e) {
            EXPECT_EQ(e.error(), ErrorValue(why, {home.path(name)})) << e.what();
        }
        // SettingsStore refuses the same targets, though it returns its error instead of throwing.
        SettingsStore store;
        store.WriteInteger("UpDown3", 1);
        EXPECT_TRUE(store.Save(home.path(name)).has_value());
    }
    // Each refused target is left as it was, including the read-only file's contents.
    EXPECT_EQ(home.readFile("readonly"), "alt");
    EXPECT_TRUE(fs::is_fifo(home.path("fifo")));
    EXPECT_TRUE(fs::is_symlink(home.path("device")));
}

TEST(SafeSave, AReadOnlyDatabaseIsNeitherRewrittenNorAppendedTo) {
    TestHome home;
    home.writeDraws(kOldDraws);
    ::chmod(home.database().c_str(), 0444);
    // A merge rewrites the database, so it must fail on a read-only file.
    EXPECT_THROW(MergeDraws(home.database(), {kNewDraw}), IoError);
    TZiehungsDatei file;
    file.Oeffnen(home.database());  // reading still works
    EXPECT_EQ(file.recordCount(), 2);
    // Positioned after the second record, so Schreiben would append.
    file.seek(2);
    try {
        file.Schreiben(kNewDraw);
        ADD_FAILURE() << "appended";
    } catch (const IoError& e) {
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::FileReadOnly, {home.database()}));
    }
    file.Schliessen();
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), bytesOf(kOldDraws));
    // The refused writers did not change the file's mode to get write access.
    EXPECT_EQ(std::filesystem::status(home.database()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0444));
}

}  // namespace
}  // namespace zw
