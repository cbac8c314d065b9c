/*
 * Checks the status text translation. StatusTextTable reads German=translation lines, from a list
 * or a UTF-8 file, into a table tagged with a language number. StatusText looks a German text up
 * in form.StatusTexts only when the table's language equals form.Sprache, and otherwise returns
 * the German text. FillIn replaces %1, %2, ... placeholders with values in one pass.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "draws/IoError.h"
#include "form/Form1.h"
#include "form/Form1Declaration.h"
#include "form/StatusTexts.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"

namespace zw {
namespace {

TEST(StatusTextTable, ReadsGermanEqualsTranslationLines) {
    // Skipped: lines starting with '#', empty lines, lines without '=', an empty German side and
    // an empty translation, which leaves two entries.
    const auto table = StatusTextTable::FromLines(
        {
            "# a comment=not a text", "", "Kein Server=No server",
            "Gleich=ist=Equals=sign",  // the first '=' splits
            "ohne Gleichheitszeichen", "=no German",
            "Leer=",                         // an empty translation leaves the text German
            "Kein Server=No server at all",  // a later line wins
        },
        3);
    EXPECT_EQ(table.language(), 3);
    EXPECT_EQ(table.size(), 2u);
    ASSERT_NE(table.find("Kein Server"), nullptr);
    EXPECT_EQ(*table.find("Kein Server"), "No server at all");
    ASSERT_NE(table.find("Gleich"), nullptr);
    EXPECT_EQ(*table.find("Gleich"), "ist=Equals=sign");
    EXPECT_EQ(table.find("Leer"), nullptr);
    EXPECT_EQ(table.find("ohne Gleichheitszeichen"), nullptr);
}

TEST(StatusTextTable, ReadsUtf8FilesWithOrWithoutMarkAndAnyLineEnd) {
    test::TestHome home;
    home.writeFile("plain", "Übernächste=Следующая\r\nZwei=Two");
    // This file starts with the UTF-8 byte order mark and separates lines with a lone CR, while
    // the first uses CRLF; both must give the same entries.
    home.writeFile("marked", "\xEF\xBB\xBFÜbernächste=Следующая\rZwei=Two\n");
    for (const char* name : {"plain", "marked"}) {
        const auto table = StatusTextTable::Read(home.path(name), 5);
        ASSERT_NE(table.find("Übernächste"), nullptr) << name;
        EXPECT_EQ(*table.find("Übernächste"), "Следующая") << name;
        ASSERT_NE(table.find("Zwei"), nullptr) << name;
        EXPECT_EQ(*table.find("Zwei"), "Two") << name;
    }
}

TEST(StatusTextTable, AMissingFileIsEmptyAndAnUnreadableOneAnError) {
    test::TestHome home;
    // A missing file gives an empty table, while a directory throws IoError.
    EXPECT_EQ(StatusTextTable::Read(home.path("missing"), 1).size(), 0u);
    std::filesystem::create_directory(home.path("folder"));
    EXPECT_THROW(StatusTextTable::Read(home.path("folder"), 1), IoError);
    // A language file that is a device or a FIFO is refused at once, by name, rather than read
    // until memory runs out or a writer comes.
    std::filesystem::create_symlink("/dev/zero", home.path("zero"));
    ASSERT_EQ(::mkfifo(home.path("fifo").c_str(), 0600), 0);
    for (const char* name : {"zero", "fifo"}) {
        try {
            StatusTextTable::Read(home.path(name), 1);
            ADD_FAILURE() << name << " was read";
        } catch (const IoError& e) {
            // The error message has to contain the refused file's path.
            EXPECT_NE(std::string(e.what()).find(home.path(name)), std::string::npos) << e.what();
        }
    }
}

TEST(StatusTextTable, AHeaderLineOfAMebibyteLeavesTheTextsBelowIt) {
    test::TestHome home;
    // A comment line of 2^20 'x' characters must not cut off or swallow the line after it.
    home.writeFile("long", "# " + std::string(1 << 20, 'x') + "\nKein Server=No server\n");
    const auto table = StatusTextTable::Read(home.path("long"), 1);
    ASSERT_NE(table.find("Kein Server"), nullptr);
    EXPECT_EQ(*table.find("Kein Server"), "No server");
}

TEST(StatusText, GivesTheTranslationOfTheCurrentLanguageElseGerman) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    EXPECT_EQ(StatusText(form, "Kein Server"), "Kein Server");

    form.StatusTexts = StatusTextTable::FromLines({"Kein Server=No server"}, 1);
    EXPECT_EQ(StatusText(form, "Kein Server"), "Kein Server");  // the table is not of Sprache 0
    form.Sprache = 1;
    EXPECT_EQ(StatusText(form, "Kein Server"), "No server");
    // A text missing from the table comes back unchanged.
    EXPECT_EQ(StatusText(form, "Unbekannt"), "Unbekannt");
}

struct FillInCase {
    const char* text;
    const char* expected;
};

class FillInTest : public ::testing::TestWithParam<FillInCase> {};

TEST_P(FillInTest, PutsTheValuesInOnce) {
    // The values are %1 to %3 in order; the second value is itself "%2", which shows that inserted
    // text is not scanned again.
    EXPECT_EQ(FillIn(GetParam().text, {"7", "%2", "x"}), GetParam().expected);
}

// Placeholders without a value, %4 and %0, stay as written, a % not followed by a digit stays, and
// in "%%1" only the second % starts a placeholder, giving "%7".
INSTANTIATE_TEST_SUITE_P(Cases, FillInTest,
                         ::testing::Values(FillInCase{"Zahl %1, Gewicht %3", "Zahl 7, Gewicht x"},
                                           FillInCase{"%2%1", "%27"},  // a value is not read again
                                           FillInCase{"%4 und %0", "%4 und %0"},
                                           FillInCase{"100%", "100%"}, FillInCase{"%%1", "%7"},
                                           FillInCase{"", ""}));

}  // namespace
}  // namespace zw
