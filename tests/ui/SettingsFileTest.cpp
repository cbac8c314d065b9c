// The settings file as it may be found on disk: written by Windows, by an older Ziehwerk, by hand,
// or not readable at all. No setting may be lost and no unreadable file overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>

#include "draws/Dates.h"
#include "draws/DrawContext.h"
#include "support/FailingFileLayer.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"
#include "ui/SettingsStore.h"

namespace zw {
namespace {

const std::string kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Brisko\\Kugelfix]\n";

// Starts on the settings at path, optionally changes the ticket number, closes.
struct Session {
    test::FakePlatform platform;
    MainForm main;
    Session(const test::TestHome& home, const std::string& settingsPath)
        : main(platform, home.home(), settingsPath) {
        main.FormShow();
    }
};

TEST(SettingsFile, ALineThatCannotBeParsedIsKeptVerbatimAndNoValueRunsIntoIt) {
    const std::vector<std::string> foreign = {
        "\"Note\"=hex(2):41,00,00,00",
        "\"Wide\"=hex(b):01,00,00,00,00,00,00,00",
        "\"Short\"=dword:12",
        "\"Open\"=\"no end",
        "@=\"default value\"",
        "; a comment",
        "[HKEY_CURRENT_USER\\SOFTWARE\\Other]",
        "\"Bytes\"=hex:1,2",
        "[" + std::string(1 << 20, 'A') + "]",  // a header line of a mebibyte
    };
    for (const std::string& line : foreign) {
        test::TestHome home;
        home.writeFile("settings.reg", kHeader + line + "\n\"Losnummer\"=\"77\"\n");
        for (int round = 0; round < 3; ++round) {
            Session s(home, home.settings());
            EXPECT_EQ(s.main.form.LosNr, "77") << line.substr(0, 40) << " round " << round;
            ASSERT_FALSE(s.main.FormClose()) << line.substr(0, 40);
        }
        const std::string text = home.readFile("settings.reg");
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << text.substr(0, 200);
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST(SettingsFile, AWrappedLineThatJoinsToNothingIsKeptNotDropped) {
    // A lone backslash, then an indented blank: found by fuzzing, where the next save lost both.
    const std::string text = kHeader + "\\\n \n\"Losnummer\"=\"77\"\n";
    const SettingsStore store = SettingsStore::FromText(text);
    EXPECT_EQ(store.ReadString("Losnummer"), "77");
    EXPECT_NE(store.ToText().find("\\\n \n"), std::string::npos) << store.ToText();
    EXPECT_EQ(SettingsStore::FromText(store.ToText()).ToText(), store.ToText());
}

TEST(SettingsFile, KeptLinesThatWouldReadBackAsOneWrappedValueStayApart) {
    // Found by fuzzing: a kept line ending in "\" met a kept indented line once a value between
    // them had been replaced by a later line of the same name.
    const std::string text = kHeader + "\"D\"=hex:00,\n 40,b8\n\"D\"=hex:01,\\\nZ 40\n";
    const SettingsStore store = SettingsStore::FromText(text);
    const std::string saved = store.ToText();
    EXPECT_EQ(SettingsStore::FromText(saved).ToText(), saved) << saved;
}

TEST(SettingsFile, AValueThatCannotBeParsedStillFailsItsRead) {
    const SettingsStore store =
        SettingsStore::FromText(kHeader + "\"UpDown3\"=hex(2):41,00\n\"UpDown4\"=dword:0000000g\n");
    EXPECT_TRUE(store.Has("UpDown3"));
    EXPECT_THROW(store.ReadInteger("UpDown3"), SettingReadFailed);
    EXPECT_THROW(store.ReadInteger("UpDown4"), SettingReadFailed);
}

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

std::string withLineEnds(std::string text, const std::string& end) {
    std::string out;
    for (const char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

TEST(SettingsFile, ReadsEveryEncodingAndLineEnd) {
    // "Müller" is written with the ü as it is in each encoding.
    const std::string body = kHeader + "\"UpDown3\"=dword:00000004\n\"Losnummer\"=\"M@ller\"\n";
    const auto with = [&](const std::string& u) {
        std::string text = body;
        text.replace(text.find('@'), 1, u);
        return text;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string utf16le = utf16(withLineEnds(with("~"), "\r\n"), false);
    utf16le.replace(utf16le.find(std::string("~\0", 2)), 2, std::string("\xFC\0", 2));
    std::string utf16be = utf16(with("~"), true);
    utf16be.replace(utf16be.find(std::string("\0~", 2)), 2, std::string("\0\xFC", 2));
    const Case cases[] = {
        {"UTF-8, LF", with("\xC3\xBC")},
        {"UTF-8 with byte-order mark, CR LF",
         "\xEF\xBB\xBF" + withLineEnds(with("\xC3\xBC"), "\r\n")},
        {"UTF-8, CR only", withLineEnds(with("\xC3\xBC"), "\r")},
        {"UTF-16 LE as Windows exports it, CR LF", utf16le},
        {"UTF-16 BE", utf16be},
        {"Windows-1252, CR LF", withLineEnds(with("\xFC"), "\r\n")},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        home.writeFile("settings.reg", c.bytes);
        Session s(home, home.settings());
        EXPECT_EQ(s.main.form.Pos(3), 4) << c.name;
        EXPECT_EQ(s.main.form.LosNr, "M\xC3\xBCller") << c.name;
        for (const std::string& message : s.platform.messages)
            EXPECT_EQ(message.find("Einstellungen"), std::string::npos) << c.name << message;
    }
}

TEST(SettingsFile, AWrappedBinaryValueIsRead) {
    SettingsStore written;
    written.WriteDate("DateTimePicker2", 42434);
    std::string text = written.ToText();
    const auto comma = text.find(',', text.find("hex:") + 8);
    text.replace(comma, 1, ",\\\n  ");
    EXPECT_EQ(SettingsStore::FromText(text).ReadDate("DateTimePicker2"), 42434) << text;
}

TEST(SettingsFile, AFileThatCannotBeReadIsNeverOverwritten) {
    struct Case {
        const char* name;
        // Returns the settings path; a file the user may not read is made by the file layer.
        std::function<std::string(const test::TestHome&, test::FailingFileLayer&)> make;
    };
    const Case cases[] = {
        {"a folder",
         [](const test::TestHome& home, test::FailingFileLayer&) {
             std::filesystem::create_directory(home.path("settings.reg"));
             return home.path("settings.reg");
         }},
        {"a file whose every read fails",
         [](const test::TestHome&, test::FailingFileLayer&) { return "/proc/self/mem"; }},
        {"a file without read permission",
         [](const test::TestHome& home, test::FailingFileLayer& layer) {
             home.writeFile("settings.reg", kHeader + "\"Losnummer\"=\"77\"\n");
             layer.unreadable = home.settings();
             return home.settings();
         }},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        test::FailingFileLayer layer;
        DrawContext context(layer);
        ScopedDrawContext scoped(context);
        const std::string path = c.make(home, layer);
        const bool folder = std::filesystem::is_directory(path);
        const auto before = folder ? 0 : std::filesystem::file_size(path);
        Session s(home, path);
        ASSERT_EQ(s.platform.messages.size(), 2u) << c.name;  // and "Lesen Sie zuerst ..."
        EXPECT_NE(s.platform.messages[0].find("überschreibt die Datei nicht"), std::string::npos)
            << s.platform.messages[0];
        if (folder) {
            EXPECT_NE(s.platform.messages[0].find("ist ein Ordner"), std::string::npos)
                << s.platform.messages[0];
        }
        s.main.form.LosNr = "12";
        const auto error = s.main.FormClose();
        ASSERT_TRUE(error) << c.name;
        EXPECT_NE(error->find("nicht gespeichert"), std::string::npos) << *error;
        EXPECT_EQ(std::filesystem::is_directory(path), folder) << c.name;
        if (!folder) {
            EXPECT_EQ(std::filesystem::file_size(path), before) << c.name;
        }
    }
}

TEST(SettingsFile, AStartDateThatIsNoFiniteDayIsAFailedRead) {
    const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    for (const double stored : cases) {
        test::TestHome home;
        SettingsStore store;
        store.WriteDate("DateTimePicker2", stored);
        home.writeFile("settings.reg", store.ToText());
        EXPECT_THROW(SettingsStore::Load(home.settings()).ReadDate("DateTimePicker2"),
                     SettingReadFailed)
            << stored;
        Session s(home, home.settings());
        EXPECT_EQ(s.main.form["DateTimePicker2"].date, kEarliestPickerDate) << stored;
        ASSERT_FALSE(s.main.FormClose());
        EXPECT_EQ(SettingsStore::Load(home.settings()).ReadDate("DateTimePicker2"),
                  kEarliestPickerDate)
            << stored;
    }
}

}  // namespace
}  // namespace zw
