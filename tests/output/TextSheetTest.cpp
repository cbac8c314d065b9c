/*
 * Checks the plain-text tip sheet: the header line that names the next played draw, the numbered
 * rows under it, the CR LF line ends, and what happens on an incomplete row, a failed write or a
 * shell that cannot open the file. Each test builds a FormWithDraws over the two made-up draws and
 * puts one draw in view. It then fills rows, clicks the sheet button and reads Tipp.txt back from
 * the test home folder. The last three tests switch to Russian and check that the sheet's text
 * encoding follows the encoding of the description file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "draws/IoError.h"
#include "draws/TextEncoding.h"
#include "output/TextSheet.h"
#include "support/FileSizeLimit.h"
#include "support/FormWithDraws.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"

namespace zw {
namespace {

using test::FormWithDraws;

// The header cases rely on the first draw being a Wednesday and the second the Saturday after it;
// each draw carries seven numbers.
const std::vector<test::MadeUpDraw> kDraws = {
    {"02.03.2016", {4, 9, 17, 23, 38, 51, 12}},
    {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
};

// The form with the draw of that date in view.
void view(FormWithDraws& f, const char* date) {
    f.form["DateTimePicker1"].date = f.date(date);
    // The picker date must be set before this click, which is what makes that date the draw in
    // view.
    f.main.Click("SpeedButton5");
}

// Splits the file at every CR LF and drops the separators, so "a\r\nb\r\n" gives {"a", "b"} and
// start ends at 6, the file size. A last piece without CR LF is not returned, and the check below
// then fails.
std::vector<std::string> sheetFileLines(FormWithDraws& f) {
    const std::string bytes = f.home.readFile("Tipp.txt");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line, the last included, ends with CR LF";
    return lines;
}

// One header case: the draw put in view, the Saturday and Wednesday boxes (CheckBox 16 and 17 as
// set below), and the expected text after the fixed header prefix.
struct SheetDateCase {
    const char* shown;
    bool saturday;
    bool wednesday;
    const char* header;
};

class SheetDate : public ::testing::TestWithParam<SheetDateCase> {};

TEST_P(SheetDate, FollowsTheShownDrawAndThePlayedWeekdays) {
    FormWithDraws f(kDraws);
    view(f, GetParam().shown);
    f.form.CheckBox(16).checked = GetParam().saturday;
    f.form.CheckBox(17).checked = GetParam().wednesday;
    EXPECT_EQ(TextSheetLines(f.form, "www.brisko.de").front(),
              std::string("Briskos www.brisko.de Tipp für ") + GetParam().header);
}

// With both days played, the header names the next draw after the shown one: Saturday 05.03 gives
// Wednesday 09.03, and Wednesday 02.03 gives Saturday 05.03. The other three cases pin the
// expected dates for one or no day played.
INSTANTIATE_TEST_SUITE_P(
    TextSheet, SheetDate,
    ::testing::Values(SheetDateCase{"05.03.2016", true, true, "Mittwoch 09.03.16"},
                      SheetDateCase{"02.03.2016", true, true, "Samstag 05.03.16"},
                      SheetDateCase{"05.03.2016", true, false, "Samstag 12.03.16"},
                      SheetDateCase{"05.03.2016", false, true, "Samstag 12.03.16"},
                      SheetDateCase{"02.03.2016", false, false, "Mittwoch 09.03.16"}));

// Rows 0, 2 and 9 are filled, and each is listed under its own place on the form (1., 3., 10.),
// not under its position in the list.
TEST(TextSheet, ListsFilledRowsUnderTheirOwnNumberWithoutGaps) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    f.setRow(2, {"1", "2", "3", "4", "5", "6"});
    f.setRow(9, {"50", "51", "52", "53", "54", "55"});
    ASSERT_TRUE(f.main.Click("BitBtn7"));
    ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    const auto lines = sheetFileLines(f);
    // Six lines: the header, the rule of tildes, an empty line and the three filled rows.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], std::string(46, '~'));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], " 1. Tipp:  3   11   19   27   35   43");
    // Worked width: " 1. Tipp:" is 9 characters, then " " plus the number padded to 2 makes 12,
    // and five more "   NN" columns add 25, giving 37. The one-digit row number is padded with a
    // space so "10." lines up.
    EXPECT_EQ(lines[3].size(), 37u);
    EXPECT_EQ(lines[4], " 3. Tipp:  1    2    3    4    5    6");
    EXPECT_EQ(lines[5], "10. Tipp: 50   51   52   53   54   55");
    // The sheet is handed to the platform exactly once, by its full path in the home folder.
    ASSERT_EQ(f.platform.opened.size(), 1u);
    EXPECT_EQ(f.platform.opened[0], f.home.path("Tipp.txt"));
}

// Without filled rows, only the header, the rule and the empty line are written, and the file is
// still opened.
TEST(TextSheet, WithNoFilledRowTheHeaderIsWrittenAndOpened) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.main.Click("BitBtn7");
    EXPECT_EQ(sheetFileLines(f).size(), 3u);
    EXPECT_EQ(f.platform.opened.size(), 1u);
}

// A row with some but not all six fields stops the sheet before any writing. The message names the
// row by its 1-based number (index 2 becomes "3."), and nothing is opened.
TEST(TextSheet, AListedRowWithAnEmptyFieldIsNamedAndNothingIsWritten) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.setRow(2, {"5", "6", "7", "", "9", "10"});
    f.main.Click("BitBtn7");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0],
              "Die 3. Reihe hat keine sechs Zahlen: füllen oder leeren Sie sie.");
    EXPECT_FALSE(std::filesystem::exists(f.home.path("Tipp.txt")));
    EXPECT_TRUE(f.platform.opened.empty());
}

// The 20-byte limit holds only inside the block, so the write of the new sheet fails there. The
// 11-byte old content has to survive that failure.
TEST(TextSheet, AFailedWriteKeepsTheOldSheetOpensNothingAndSaysWhy) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.home.writeFile("Tipp.txt", "old sheet\r\n");
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    {
        test::FileSizeLimit full(20);
        f.main.Click("BitBtn7");
    }
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("Tipp.txt"), "old sheet\r\n");
    EXPECT_TRUE(f.platform.opened.empty());
}

// When the shell cannot open the file, no message box appears; the second status-bar panel names
// the path instead.
TEST(TextSheet, WhenNothingCanOpenTheFileTheStatusBarSaysWhereItIs) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.platform.shellOpenSucceeds = false;
    f.main.Click("BitBtn7");
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_NE(f.form.StatusBar1[1].find(f.home.path("Tipp.txt")), std::string::npos);
}

// The domain is read from main.links.webDomain at each click. rfind with position 0 tests for a
// prefix, which leaves the encoded rest of the header out of the comparison.
TEST(TextSheet, TheWebDomainIsASetting) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.main.Click("BitBtn7");
    EXPECT_EQ(sheetFileLines(f)[0].rfind("Briskos www.brisko.de Tipp f", 0), 0u);
    f.main.links.webDomain = "lotto.example.org";
    f.main.Click("BitBtn7");
    EXPECT_EQ(sheetFileLines(f)[0].rfind("Briskos lotto.example.org Tipp f", 0), 0u);
}

// A language whose message line 24 is Russian, with its description file in the given bytes.
void russian(FormWithDraws& f, const std::string& descriptionBytes) {
    // Writes a description file and a 56-line messages file (entry 24, counted from 0, in
    // Cyrillic) into the land folder, then applies language number 5.
    std::filesystem::create_directories(f.home.path("land"));
    f.home.writeFile("land/bezeich.txt", descriptionBytes);
    // The messages file begins with three mark bytes before its first line.
    std::string messages = "\xEF\xBB\xBF";
    for (int n = 0; n < 56; ++n)
        messages += (n == 24 ? "Ставка" : "m" + std::to_string(n)) + "\r\n";
    f.home.writeFile("land/meldungen.txt.ru", messages);
    ApplyLanguageNumber(f.main.form, f.main.windows(), 5);
    ASSERT_EQ(f.form.Message(24), "Ставка");
}

TEST(TextSheet, InRussianAfterAUtf16DescriptionTheSheetIsUtf16WithItsMark) {
    FormWithDraws f(kDraws);
    // "Form1" as UTF-16 little-endian with its byte-order mark.
    russian(f, std::string("\xFF\xFE"
                           "F\0o\0r\0m\0"
                           "1\0\r\0\n\0",
                           16));
    view(f, "05.03.2016");
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    f.main.Click("BitBtn7");
    const std::string bytes = f.home.readFile("Tipp.txt");
    // Guards the two-byte substr below against a file shorter than the mark.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // " 1. Ставка:" in UTF-16LE.
    const std::string row = std::string(
                                " \0"
                                "1\0.\0 \0",
                                8) +
                            "\x21\x04\x42\x04\x30\x04\x32\x04\x3A\x04\x30\x04" +
                            std::string(":\0", 2);
    EXPECT_NE(bytes.find(row), std::string::npos);
    // The last four bytes are CR and LF, each followed by a zero byte, so the line ends are
    // written two bytes wide as well.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
}

// After an 8-bit description file, the row label is written one byte per letter, and the three
// mark bytes used by the messages file do not appear.
TEST(TextSheet, InRussianAfterAn8BitDescriptionTheSheetIsCodePage1251) {
    FormWithDraws f(kDraws);
    russian(f, "Form1\r\n");
    view(f, "05.03.2016");
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    f.main.Click("BitBtn7");
    const std::string bytes = f.home.readFile("Tipp.txt");
    EXPECT_NE(bytes.find(" 1. \xD1\xF2\xE0\xE2\xEA\xE0:  3   11"), std::string::npos);
    EXPECT_EQ(bytes.find("\xEF\xBB\xBF"), std::string::npos);
    // The analyses' reports are written the same way.
    EXPECT_EQ(WrittenTextEncoding(f.form.DescriptionEncoding),
              (FileEncoding{TextEncoding::CodePage, CodePage::Windows1251}));
}

TEST(TextSheet, WithoutADescriptionFileTheSheetIsInTheWesternCodePage) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.main.Click("BitBtn7");
    // Here the umlaut of the header is a single byte.
    EXPECT_EQ(sheetFileLines(f)[0], "Briskos www.brisko.de Tipp f\xFCr Mittwoch 09.03.16");
}

}  // namespace
}  // namespace zw
