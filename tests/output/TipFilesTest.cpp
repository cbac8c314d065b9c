/*
 * Checks the tip files. TipFileText turns the twelve rows and the ticket number into thirteen CR
 * LF lines of comma-joined fields, and ProposedTipFileName suggests a yyyymmdd.tkz name. Textladen
 * reads a file back into the form. Saves and loads run through the main window's buttons, with
 * file-dialog answers queued on the test platform, and a load ends by counting hits against the
 * draw in view. Further tests cover unreadable files, failed or refused saves that must keep the
 * old file, locked rows and the D start option.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "draws/Dates.h"
#include "draws/DrawContext.h"
#include "draws/FileLayer.h"
#include "draws/TippSchein.h"
#include "generator/TipSheet.h"
#include "output/TipFiles.h"
#include "support/FailingFileLayer.h"
#include "support/FileSizeLimit.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

const std::vector<test::MadeUpDraw> kDraws = {
    {"02.03.2016", {4, 9, 17, 23, 38, 51, 12}},
    {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
};

// Concatenates line the given number of times; zero or fewer gives an empty string.
std::string repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Locks a row the way these tests do: by painting its row label, found through kTippSchein at the
// row's index, red.
void lockRow(TForm1& form, int row) {
    form.Label(kTippSchein[static_cast<std::size_t>(row)].rowLabel).fontColour = kClRed;
}

TEST(TipFiles, AnEmptySheetWithoutTicketNumberIsTwelveEmptyRowsAndAnEmptyLine) {
    FormWithDraws f(kDraws);
    // An empty row is five commas for six empty fields. The thirteenth line holds the ticket
    // number, empty here, so the text ends in one more CR LF.
    EXPECT_EQ(TipFileText(f.form), repeat(",,,,,\r\n", 12) + "\r\n");
}

TEST(TipFiles, RowsAreTheFieldTextsJoinedByCommas) {
    FormWithDraws f(kDraws);
    f.setRow(0, {"7", "11", "19", "27", "35", "43"});
    f.setRow(2, {"5", "", "", "", "", ""});
    f.form.LosNr = "4711";
    // Fields are copied as typed, empty ones included: row 2 with only a 5 gives "5,,,,,", and the
    // ticket number fills the last line.
    EXPECT_EQ(TipFileText(f.form),
              "7,11,19,27,35,43\r\n,,,,,\r\n5,,,,,\r\n" + repeat(",,,,,\r\n", 9) + "4711\r\n");
}

struct ProposedNameCase {
    const char* endDate;
    const char* name;
};

class ProposedName : public ::testing::TestWithParam<ProposedNameCase> {};

TEST_P(ProposedName, IsTheNextDrawAfterTheEndDateOrToday) {
    FormWithDraws f(kDraws);
    // Today is fixed at 20.03.2016 so that the fall-back to today's date is predictable.
    f.platform.todayDate = DateFromCivil(2016, 3, 20);
    f.form["DateTimePicker1"].date = f.date(GetParam().endDate);
    EXPECT_EQ(ProposedTipFileName(f.form), GetParam().name);
}

// After Saturday 05.03 and Sunday 06.03 the name is Wednesday 09.03, and after Wednesday 09.03 it
// is Saturday 12.03. For Monday 07.03 and Friday 11.03, the expected name is today's date,
// 20160320.
INSTANTIATE_TEST_SUITE_P(TipFiles, ProposedName,
                         ::testing::Values(ProposedNameCase{"05.03.2016", "20160309.tkz"},  // Sat
                                           ProposedNameCase{"09.03.2016", "20160312.tkz"},  // Wed
                                           ProposedNameCase{"06.03.2016", "20160309.tkz"},  // Sun
                                           ProposedNameCase{"07.03.2016", "20160320.tkz"},  // Mon
                                           ProposedNameCase{"11.03.2016", "20160320.tkz"}));

struct LineCase {
    const char* line;
    std::array<std::string, 6> fields;
};

class TipFileLine : public ::testing::TestWithParam<LineCase> {};

// Loads a one-line file and compares only row 0.
TEST_P(TipFileLine, SplitsIntoTheSixFields) {
    FormWithDraws f(kDraws);
    f.home.writeFile("t.tkz", std::string(GetParam().line) + "\r\n");
    Textladen(f.form, f.home.path("t.tkz"));
    EXPECT_EQ(f.row(0), GetParam().fields);
}

// With fewer than six values, the last value moves to the sixth field. Text after a colon is
// dropped, a leading zero disappears ("07" becomes "7"), and "x" or "60" leave their field empty.
INSTANTIATE_TEST_SUITE_P(TipFiles, TipFileLine,
                         ::testing::Values(LineCase{"3,11,19,27,35,43:5",
                                                    {"3", "11", "19", "27", "35", "43"}},
                                           LineCase{"1,2,3", {"1", "2", "", "", "", "3"}},
                                           LineCase{"9", {"", "", "", "", "", "9"}},
                                           LineCase{"07,x,60,,5,6", {"7", "", "", "", "5", "6"}},
                                           LineCase{"", {"", "", "", "", "", ""}}));

// Twelve lines leave the ticket number alone. A thirteenth line, even an empty one, replaces it,
// and lines after the thirteenth are ignored.
TEST(TipFiles, TheThirteenthLineIsTheTicketNumberEvenWhenEmpty) {
    FormWithDraws f(kDraws);
    f.form.LosNr = "alt";
    f.home.writeFile("twelve.tkz", repeat("1,2,3,4,5,6\r\n", 12));
    Textladen(f.form, f.home.path("twelve.tkz"));
    EXPECT_EQ(f.form.LosNr, "alt");
    f.home.writeFile("thirteen.tkz", repeat("1,2,3,4,5,6\r\n", 12) + "\r\n");
    Textladen(f.form, f.home.path("thirteen.tkz"));
    EXPECT_EQ(f.form.LosNr, "");
    f.home.writeFile("more.tkz", repeat("1,2,3,4,5,6\r\n", 12) + "0815\r\nignored\r\n");
    Textladen(f.form, f.home.path("more.tkz"));
    EXPECT_EQ(f.form.LosNr, "0815");
}

// The five-line file covers rows 0 to 4. Locked row 3 lies within those lines and takes the file's
// numbers; locked row 6 lies past them and keeps its own. Unlocked row 7 is emptied.
TEST(TipFiles, LockedRowsNamedByTheFileAreOverwrittenOthersKeepTheirNumbers) {
    FormWithDraws f(kDraws);
    f.setRow(3, {"1", "2", "3", "4", "5", "6"});
    f.setRow(6, {"7", "8", "9", "10", "11", "12"});
    f.setRow(7, {"13", "14", "15", "16", "17", "18"});
    lockRow(f.form, 3);
    lockRow(f.form, 6);
    f.home.writeFile("five.tkz", repeat("21,22,23,24,25,26\r\n", 5));
    Textladen(f.form, f.home.path("five.tkz"));
    EXPECT_EQ(f.row(3), (std::array<std::string, 6>{"21", "22", "23", "24", "25", "26"}));
    EXPECT_EQ(f.row(6), (std::array<std::string, 6>{"7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(f.row(7), (std::array<std::string, 6>{"", "", "", "", "", ""}));
}

// Round trip: SpeedButton15 saves to the queued path, SpeedButton11Click clears the rows, and
// SpeedButton16 loads the same path back. The proposed name 20160309 is the Wednesday after the
// 05.03.2016 draw in view.
TEST(TipFiles, SaveClearLoadBringsBackTheSheetAndTheTicketNumber) {
    FormWithDraws f(kDraws);
    f.form["DateTimePicker1"].date = f.date("05.03.2016");
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    f.setRow(4, {"1", "2", "3", "4", "5", "6"});
    f.setRow(11, {"50", "51", "52", "53", "54", "55"});
    f.form.LosNr = "1234567";
    std::array<std::array<std::string, 6>, 12> before;
    for (int r = 0; r < 12; ++r)
        before[static_cast<std::size_t>(r)] = f.row(r);

    const std::string path = f.home.path("mine.tkz");
    f.platform.fileAnswers.push_back(path);
    ASSERT_TRUE(f.main.Click("SpeedButton15"));
    ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    ASSERT_EQ(f.platform.fileDialogs.size(), 1u);
    EXPECT_EQ(f.platform.fileDialogs[0].filter, "Tippdatei (*.tkz)");
    EXPECT_EQ(f.platform.fileDialogs[0].defaultExtension, "tkz");
    EXPECT_EQ(f.platform.fileDialogs[0].proposedName, "20160309.tkz");

    SpeedButton11Click(f.form);
    // The ticket number is cleared by hand so that only the load can bring it back.
    f.form.LosNr.clear();
    EXPECT_EQ(f.row(0)[0], "");

    // Each file dialog takes one queued answer, so the path is queued again for the load.
    f.platform.fileAnswers.push_back(path);
    ASSERT_TRUE(f.main.Click("SpeedButton16"));
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(f.row(r), before[static_cast<std::size_t>(r)]) << "row " << r + 1;
    EXPECT_EQ(f.form.LosNr, "1234567");
    // The load ends with the check against the draw in view: row 1 hits 3 of 05.03.2016.
    EXPECT_EQ(f.hitsLabel(0).caption, "1");
}

// Nothing is queued, so the dialog ends without a file and the rows stay. The hit check still
// runs: 3 and 12 of row 0 are in the 05.03.2016 draw, giving 2.
TEST(TipFiles, ACancelledLoadStillChecksTheRows) {
    FormWithDraws f(kDraws);
    f.form["DateTimePicker1"].date = f.date("05.03.2016");
    f.setRow(0, {"3", "12", "19", "27", "35", "43"});
    ASSERT_TRUE(f.main.Click("SpeedButton16"));
    EXPECT_EQ(f.row(0)[0], "3");
    EXPECT_EQ(f.hitsLabel(0).caption, "2");
}

// A missing file and a folder named like a tip file both fail to load. Each adds one message, the
// first naming the file, and row 0 keeps its numbers.
TEST(TipFiles, AFileThatCannotBeReadLeavesTheSheetAsItWasAndSaysWhy) {
    FormWithDraws f(kDraws);
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    f.form.LosNr = "99";
    f.platform.fileAnswers.push_back(f.home.path("missing.tkz"));
    f.main.Click("SpeedButton16");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("missing.tkz"), std::string::npos);
    EXPECT_EQ(f.row(0)[0], "3");
    EXPECT_EQ(f.form.LosNr, "99");

    std::filesystem::create_directory(f.home.path("folder.tkz"));
    f.platform.fileAnswers.push_back(f.home.path("folder.tkz"));
    f.main.Click("SpeedButton16");
    EXPECT_EQ(f.platform.messages.size(), 2u);
    EXPECT_EQ(f.row(0)[0], "3");
}

// The old file is 13 bytes and fits under the 16-byte limit. The new first row alone,
// "3,11,19,27,35,43" plus CR LF, is 18 bytes, so the save must fail.
TEST(TipFiles, AFailedSaveLeavesTheOldFileAsItWasAndSaysWhy) {
    FormWithDraws f(kDraws);
    const std::string old = "1,2,3,4,5,6\r\n";
    f.home.writeFile("old.tkz", old);
    f.setRow(0, {"3", "11", "19", "27", "35", "43"});
    {
        // A disk that is full after 16 bytes.
        test::FileSizeLimit full(16);
        f.platform.fileAnswers.push_back(f.home.path("old.tkz"));
        f.main.Click("SpeedButton15");
    }
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_TRUE(f.main.lastRunFailed());
    EXPECT_EQ(f.home.readFile("old.tkz"), old);
    // No half-written copy is left beside it.
    int files = 0;
    // Counting entries of the home folder shows no temporary copy stayed after the failed save.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(f.home.home()))
        ++files;
    EXPECT_EQ(files, 2);  // the database and the old tip file
}

TEST(TipFiles, ASaveIntoAReadOnlyFolderLeavesTheOldFileAndSaysWhy) {
    FormWithDraws f(kDraws);
    const std::string folder = f.home.path("locked");
    std::filesystem::create_directory(folder);
    f.home.writeFile("locked/old.tkz", "old\r\n");
    // The failing layer is given the folder as read-only and brought into use through the draw
    // context for the save below.
    test::FailingFileLayer layer;
    layer.readOnlyFolder = folder;
    DrawContext context(layer);
    ScopedDrawContext scoped(context);
    f.platform.fileAnswers.push_back(folder + "/old.tkz");
    f.main.Click("SpeedButton15");
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("locked/old.tkz"), "old\r\n");
}

TEST(TipFiles, CommandLineDLoadsTheFileAndClosesOnlyWhenTheLoadWorked) {
    FormWithDraws f(kDraws);
    f.home.writeFile("start.tkz", "5,15,25,35,45,55\r\n");
    // Start option D followed by a path loads that file and requests closing when the load worked.
    // With a missing file, the window stays open and the last message names the file.
    f.main.FormShow({"D", f.home.path("start.tkz")}, StartupOptions{false});
    EXPECT_TRUE(f.main.closeRequested);
    EXPECT_EQ(f.row(0)[5], "55");

    FormWithDraws g(kDraws);
    g.main.FormShow({"D", g.home.path("absent.tkz")}, StartupOptions{false});
    EXPECT_FALSE(g.main.closeRequested);
    ASSERT_FALSE(g.platform.messages.empty());
    EXPECT_NE(g.platform.messages.back().find("absent.tkz"), std::string::npos);
}

}  // namespace
}  // namespace zw
