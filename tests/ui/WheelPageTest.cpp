/*
 * Drives the wheel page of the main form through FormWithDraws. Spin positions and edits set the
 * pool, the guarantee and the limits, buttons start a build, check, repair, load or history, and
 * Wait blocks until the page's worker has finished. Results are read from Result(), from status
 * and from the platform's messages and choices. ComputeWheelView turns the form and page into the
 * texts the page would show. Several tests build the same wheel "3 if 3" on 1..12 and then move,
 * cut, save or reload its rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "draws/TipFileContent.h"
#include "support/FormWithDraws.h"
#include "support/TestPaths.h"
#include "ui/WheelPage.h"
#include "wheel/WheelFile.h"

// The page "Systeme" without a window: input checks, the build on its worker, the proof shown,
// and what the rows can be used for.
namespace zw {
namespace {

using test::FormWithDraws;
using wheel::Mask;

// A mask with the bits from..to inclusive; 0 when from exceeds to.
Mask Range(int from, int to) {
    Mask set = 0;
    for (int n = from; n <= to; ++n)
        set |= wheel::Bit(n);
    return set;
}

// Returns the whole file as bytes.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True if any line holds part as a substring.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

struct Page : FormWithDraws {
    // A reference to the page owned by main.
    WheelPage& page = main.wheels;
    explicit Page(const std::vector<test::MadeUpDraw>& draws = {}) : FormWithDraws(draws) {}

    // Sets the guarantee through the two spin controls: t hits when p drawn numbers lie in the
    // pool.
    void guarantee(int t, int p) {
        form.SetPosition(form["WheelTUpDown"], t);
        form.SetPosition(form["WheelPUpDown"], p);
    }
    // A built wheel "3 if 3" on 1..12 (one second at most; the search stops at the bound).
    void buildTwelve() {
        page.pool = Range(1, 12);
        guarantee(3, 3);
        form.SetPosition(form["WheelSecondsUpDown"], 1);
        main.Click("WheelBuild");
        // Wait returns only when the worker is done, so Result() can be read afterwards.
        page.Wait();
    }
};

TEST(WheelPage, BadInputNamesTheFieldAndComputesNothing) {
    struct Case {
        Mask pool;
        int t, p;
        const char* keys;
        const char* message;
    };
    // The pool needs six numbers and t cannot exceed p. Fixed numbers are split at commas,
    // semicolons and spaces: 60 and x fail the range, 07 counts as 7 so 7 is doubled, 21 lies
    // outside 1..20, and four fixed numbers are too many for t = 3.
    const Case cases[] = {
        {Range(1, 5), 3, 3, "", "Zahlenpool: 5 Zahlen gewählt; ein Pool braucht mindestens 6."},
        {Range(1, 20), 4, 3, "", "Garantie: 4 Richtige, wenn 3 Zahlen im Pool liegen"},
        {Range(1, 20), 3, 3, "7, 60", "Feste Zahlen: „60“ ist keine Zahl von 1 bis 59."},
        {Range(1, 20), 3, 3, "7;x", "Feste Zahlen: „x“ ist keine Zahl von 1 bis 59."},
        {Range(1, 20), 3, 3, "7 07", "Feste Zahlen: 7 steht doppelt."},
        {Range(1, 20), 3, 3, "21", "Feste Zahlen: 21 liegt nicht im Zahlenpool."},
        {Range(1, 20), 3, 3, "1,2,3,4", "Feste Zahlen: zu viele (4) für die Garantie 3 Richtige"},
    };
    for (const Case& c : cases) {
        Page f;
        f.page.pool = c.pool;
        f.guarantee(c.t, c.p);
        f.form["WheelKeysEdit"].text = c.keys;
        f.main.Click("WheelBuild");
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.message;
        // Only the start of the message is compared, because the text may go on.
        EXPECT_TRUE(f.platform.messages[0].starts_with(c.message)) << f.platform.messages[0];
        EXPECT_FALSE(f.page.Running());
        EXPECT_FALSE(f.page.Result());
    }
}

TEST(WheelPage, BuiltWheelIsProvedAndItsFiguresAreShownInTheLanguage) {
    Page f;
    f.buildTwelve();
    ASSERT_TRUE(f.page.Result());
    const WheelResult& result = *f.page.Result();
    // verified means the built rows were checked over the whole task.
    EXPECT_TRUE(result.verification.verified);
    // After Wait, the cancel button is off and the build button is on again.
    EXPECT_FALSE(f.form["WheelCancel"].enabled);
    EXPECT_TRUE(f.form["WheelBuild"].enabled);

    WheelPageView view = ComputeWheelView(f.form, f.page);
    ASSERT_EQ(view.rows.size(), result.rows.size());
    // No wheel may be smaller than the lower bound in its facts.
    EXPECT_GE(static_cast<int>(result.rows.size()), result.facts.lowerBound);
    EXPECT_TRUE(view.guaranteed);
    // 220 is C(12, 3), the number of triples in the pool.
    EXPECT_TRUE(Contains(view.summary, "garantiert: geprüft über alle 220 Kombinationen"));
    EXPECT_TRUE(Contains(view.summary, "beste veröffentlichte Größe: 15"));
    // The stake is two pounds per row.
    EXPECT_TRUE(Contains(view.summary,
                         "Einsatz " + std::to_string(2 * result.rows.size()) + " GBP je Ziehung"));
    // The chance that three drawn numbers fall among twelve is hypergeometric.
    EXPECT_TRUE(Contains(view.summary, "in 9,1895 % der Ziehungen (1 : 10,88)"))
        << view.summary.back();
    // The best class of the rows over every draw, beside as many random rows, and the value:
    // the exact count gives the wheel the same expected value as random rows.
    ASSERT_EQ(view.lines.size(), 7u);
    // The seventh line is the no-prize class.
    EXPECT_EQ(view.lines[6].label, "kein Gewinn");
    const std::string& value = view.expectedValue;
    // ours starts after ": " (two characters) and random after " Reihen " (eight), so the first
    // four characters of the two figures must agree.
    const std::size_t ours = value.find(": ") + 2;
    const std::size_t random = value.find(" Reihen ") + 8;
    EXPECT_EQ(value.substr(ours, 4), value.substr(random, 4)) << value;
    // Beside the wheel, the curve of fewer rows grows in the background.
    EXPECT_EQ(view.curveTitle.find("Garantierter Anteil nach Reihenzahl"), 0u) << view.curveTitle;
    EXPECT_EQ(view.curveShareAxis, "garantierter Anteil in %");

    std::filesystem::create_directories(f.home.path("land"));
    // Copies the English status file from the test data directory, so the English texts come from
    // that translation.
    f.home.writeFile("land/status.txt.en", FileText(test::DataDir() + "land/status.txt.en"));
    ASSERT_TRUE(f.main.Click("Englisch1"));
    view = ComputeWheelView(f.form, f.page);
    EXPECT_TRUE(Contains(view.summary, "guaranteed: checked over all 220 combinations"));
    EXPECT_EQ(view.lines[6].label, "no prize");
    EXPECT_EQ(view.curveRowsAxis, "Lines");
}

TEST(WheelPage, OneRowLessLeavesHolesAndTheFirstIsShown) {
    Page f;
    f.buildTwelve();
    std::vector<Mask> rows = f.page.Result()->rows;
    // The test expects a wheel with one row fewer to leave holes.
    rows.pop_back();
    // Checks the shortened rows against the same task, without building.
    f.page.StartCheck(f.page.Result()->task, rows);
    f.page.Wait();
    const WheelResult& result = *f.page.Result();
    EXPECT_TRUE(result.verification.complete);
    EXPECT_FALSE(result.verification.verified);
    EXPECT_GT(result.verification.holes, 0u);
    const WheelPageView view = ComputeWheelView(f.form, f.page);
    EXPECT_FALSE(view.guaranteed);
    EXPECT_TRUE(
        Contains(view.summary, "nicht garantiert: " + std::to_string(result.verification.holes) +
                                   " von 220 Kombinationen sind Lücken, die erste: "));
}

TEST(WheelPage, CancelKeepsOnlyWhatTheCheckProved) {
    Page f;
    f.page.pool = Range(1, 30);
    f.guarantee(3, 3);
    // A 30-number pool with a 30-second budget keeps the worker running when Cancel is clicked.
    f.form.SetPosition(f.form["WheelSecondsUpDown"], 30);
    f.main.Click("WheelBuild");
    EXPECT_TRUE(f.form["WheelCancel"].enabled);
    EXPECT_FALSE(f.form["WheelBuild"].enabled);
    f.main.Click("WheelCancel");
    f.page.Wait();
    ASSERT_TRUE(f.page.Result());
    const WheelResult& result = *f.page.Result();
    EXPECT_TRUE(result.cancelled);
    ASSERT_FALSE(result.rows.empty());
    // Whatever was kept has been checked to the end: a guarantee only with no hole.
    EXPECT_TRUE(result.verification.complete);
    // verified holds exactly when the complete check found no hole.
    EXPECT_EQ(result.verification.verified, result.verification.holes == 0);
    EXPECT_TRUE(f.page.status.starts_with("Abgebrochen")) << f.page.status;
}

TEST(WheelPage, RowsGoToTheSheetTwelveAtATimeAndAreCheckedFromThere) {
    Page f;
    f.buildTwelve();
    const std::vector<Mask> rows = f.page.Result()->rows;
    ASSERT_GT(rows.size(), 12u);
    f.form.Label(kTippSchein[3].rowLabel).fontColour = kClRed;  // row 4 is locked
    f.setRow(3, {"1", "2", "3", "4", "5", "6"});
    // The first move fills the eleven free rows with wheel rows 1 to 11; the locked row keeps its
    // numbers.
    f.main.Click("WheelToSheet");
    EXPECT_EQ(f.page.status,
              "Reihen 1 bis 11 von " + std::to_string(rows.size()) + " im Tippschein");
    EXPECT_EQ(f.row(3), (std::array<std::string, 6>{"1", "2", "3", "4", "5", "6"}));
    // The second move takes the rows from 12 to the end, so the test expects them to fit in the
    // free rows.
    f.main.Click("WheelToSheet");
    EXPECT_EQ(f.page.status, "Reihen 12 bis " + std::to_string(rows.size()) + " von " +
                                 std::to_string(rows.size()) + " im Tippschein");
    // The first free sheet row now holds the twelfth wheel row, with its smallest number first.
    EXPECT_EQ(f.row(0)[0], std::to_string(wheel::NumbersOf(rows[11]).front()));

    // The sheet now holds the last rows (and the locked row): far from a guarantee.
    f.platform.choiceAnswers.push_back(2);
    f.main.Click("WheelVerify");
    f.page.Wait();
    ASSERT_TRUE(f.page.Result());
    EXPECT_TRUE(f.page.Result()->verification.complete);
    EXPECT_FALSE(f.page.Result()->verification.verified);
    // The checked rows are the second batch, rows.size() - 11, plus the locked row; with 15 rows
    // that is 4 + 1 = 5.
    EXPECT_EQ(f.page.Result()->rows.size(), rows.size() - 11 + 1);
}

// Rows checked from the sheet may hold numbers the pool lacks: the player hears which.
TEST(WheelPage, CheckingSheetRowsNamesTheNumbersOutsideThePool) {
    Page f;
    f.buildTwelve();  // pool 1..12
    // 40 and 41 lie outside the pool 1..12.
    f.setRow(0, {"1", "2", "3", "4", "40", "41"});
    f.platform.messages.clear();
    f.platform.choiceAnswers.push_back(2);
    f.main.Click("WheelVerify");
    f.page.Wait();
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0],
              "Die Reihen enthalten Zahlen außerhalb des Zahlenpools: 40, 41. Für die Garantie "
              "zählen sie nicht.");
    ASSERT_TRUE(f.page.Result());
    EXPECT_FALSE(f.page.Result()->verification.verified);
}

// The rows moved in are compared with the shown draw like the rows typed in: their hits stand
// beside them, and the status says which rows moved.
TEST(WheelPage, RowsMovedToTheSheetAreCompared) {
    Page f;
    f.buildTwelve();
    const std::vector<Mask> rows = f.page.Result()->rows;
    f.form.Zahl = {0, 1, 2, 3, 4, 5, 6, 59, 0};  // the draw shown: 1..6, bonus 59
    f.main.Click("WheelToSheet");
    // With no row locked, all twelve sheet rows take wheel rows.
    EXPECT_EQ(f.page.status,
              "Reihen 1 bis 12 von " + std::to_string(rows.size()) + " im Tippschein");
    // Hits are the row's numbers among 1..6; the bonus 59 lies outside the pool 1..12, so no row
    // can hit it.
    for (std::size_t r = 0; r < 12; ++r) {
        const Mask row = rows[r];
        const int hits = wheel::Count(row & Range(1, 6));
        EXPECT_EQ(f.form.Label(kTippSchein[r].hitsLabel).caption, std::to_string(hits)) << r;
    }
}

// A new search is a new question: the old rows go at once, not when the new ones arrive.
TEST(WheelPage, ANewSearchClearsTheOldResultAtOnce) {
    Page f;
    f.buildTwelve();
    ASSERT_TRUE(f.page.Result());
    f.page.pool = Range(1, 30);
    f.form.SetPosition(f.form["WheelSecondsUpDown"], 30);
    f.main.Click("WheelBuild");
    // The result is gone while the new build is still running.
    EXPECT_FALSE(f.page.Result());
    EXPECT_TRUE(ComputeWheelView(f.form, f.page).rows.empty());
    // A second click on Cancel is expected to do no harm before Wait collects the worker.
    f.main.Click("WheelCancel");
    f.main.Click("WheelCancel");
    f.page.Wait();
}

// With all 59 numbers "2 if 5" is the promise of "2 if 6": the page says so before a build,
// with the bound and the best size in rows and pounds, and offers p = 6.
TEST(WheelPage, AllFiftyNineWithPBelowSixOffersPSix) {
    Page f;
    // WheelAll puts every number from 1 to 59 into the pool.
    f.main.Click("WheelAll");
    f.guarantee(2, 5);
    WheelPageView view = ComputeWheelView(f.form, f.page);
    EXPECT_TRUE(Contains(view.preview, "verspricht nicht mehr als „2 wenn 6“")) << view.preview[0];
    f.guarantee(2, 6);
    view = ComputeWheelView(f.form, f.page);
    ASSERT_EQ(view.preview.size(), 1u);
    // Pounds are two per row: 23 rows give 46 GBP and 27 rows give 54 GBP.
    EXPECT_EQ(view.preview[0],
              "Untere Schranke: 23 Reihen (Füredi–Székely–Zubor), 46 GBP je Ziehung; beste "
              "veröffentlichte Größe: 27 Reihen, 54 GBP je Ziehung");

    f.guarantee(2, 5);
    // Answer 0 takes the first option, which computes with 2 if 6.
    f.platform.choiceAnswers.push_back(0);
    f.main.Click("WheelBuild");
    f.page.Wait();
    ASSERT_EQ(f.platform.choices.size(), 1u);
    EXPECT_EQ(f.platform.choices[0].options[0], "Mit „2 wenn 6“ rechnen");
    ASSERT_TRUE(f.page.Result());
    EXPECT_EQ(f.page.Result()->task.guarantee.p, 6);
    // The switch to p = 6 is written back into the spin control.
    EXPECT_EQ(f.form["WheelPUpDown"].position, 6);
    EXPECT_EQ(f.page.Result()->rows.size(), 27u);
    view = ComputeWheelView(f.form, f.page);
    // Once a result exists, the preview is empty.
    EXPECT_TRUE(view.preview.empty());
    EXPECT_TRUE(Contains(view.summary,
                         "garantiert mindestens einen Gewinn der Klasse 2 (ein "
                         "Gratis-Lucky-Dip) in jeder Ziehung."));
    EXPECT_TRUE(Contains(view.summary, "Erwarteter Verlust je Ziehung: "));
}

// "Nur die besten Reihen": that many rows and the share of the draws they cover beside random
// rows; more rows than the pool has are refused before anything runs.
TEST(WheelPage, TheBestRowsOfAGivenNumberShowTheirCoverage) {
    Page f;
    // Seven numbers form only C(7, 6) = 7 distinct rows, so asking for 8 is refused.
    f.page.pool = Range(1, 7);
    f.guarantee(2, 2);
    f.form.SetPosition(f.form["WheelRowsUpDown"], 8);
    f.main.Click("WheelBuild");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0],
              "Nur die besten Reihen: 8 sind mehr als die 7 verschiedenen Reihen des Pools.");
    EXPECT_FALSE(f.page.Running());

    f.page.pool = Range(1, 15);
    f.guarantee(3, 4);
    // Asks for five rows for 3 if 4 on 1..15 within one second.
    f.form.SetPosition(f.form["WheelRowsUpDown"], 5);
    f.form.SetPosition(f.form["WheelSecondsUpDown"], 1);
    f.main.Click("WheelBuild");
    f.page.Wait();
    ASSERT_TRUE(f.page.Result());
    EXPECT_EQ(f.page.Result()->rows.size(), 5u);
    EXPECT_TRUE(f.page.status.empty()) << f.page.status;
    const WheelPageView view = ComputeWheelView(f.form, f.page);
    // The summary sets the share covered by the five rows beside that of five random rows.
    EXPECT_TRUE(Contains(view.summary, "Abgedeckt: ")) << view.summary[3];
    EXPECT_TRUE(Contains(view.summary, "; 5 zufällige Reihen: "));
}

// "Eigene Reihen ergänzen": the sheet's rows stay first, the rows added close their holes.
TEST(WheelPage, OwnRowsAreKeptAndCompleted) {
    Page f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    f.setRow(1, {"7", "8", "9", "10", "11", "12"});
    f.page.pool = Range(1, 12);
    f.guarantee(3, 3);
    f.form.SetPosition(f.form["WheelSecondsUpDown"], 1);
    // Queues answer 2 for the choice that the repair asks.
    f.platform.choiceAnswers.push_back(2);
    f.main.Click("WheelRepair");
    f.page.Wait();
    ASSERT_TRUE(f.page.Result());
    const WheelResult& result = *f.page.Result();
    EXPECT_TRUE(result.verification.verified);
    ASSERT_GT(result.rows.size(), 2u);
    // The sheet's rows come first and unchanged.
    EXPECT_EQ(result.rows[0], Range(1, 6));
    EXPECT_EQ(result.rows[1], Range(7, 12));
    EXPECT_EQ(f.page.status, "Ihre 2 Reihen behalten, " + std::to_string(result.rows.size() - 2) +
                                 " Reihen ergänzt.");

    // 30 is outside the pool; the message counts rows from 1, so sheet row 2 is "Reihe 3", and
    // nothing runs.
    f.setRow(2, {"1", "2", "3", "4", "5", "30"});
    f.platform.choiceAnswers.push_back(2);
    f.main.Click("WheelRepair");
    ASSERT_FALSE(f.platform.messages.empty());
    EXPECT_EQ(f.platform.messages.back(), "Reihe 3: 30 liegt nicht im Zahlenpool.");
    EXPECT_FALSE(f.page.Running());
}

TEST(WheelPage, SavedFilesHoldTheRows) {
    Page f;
    f.buildTwelve();
    const std::vector<Mask> rows = f.page.Result()->rows;

    f.platform.fileAnswers.push_back(f.home.path("wheel.csv"));
    f.main.Click("WheelSave");
    // The CSV file reads back into the same rows in the same order.
    EXPECT_EQ(wheel::ReadWheelCsv(f.home.readFile("wheel.csv")), rows);

    f.platform.fileAnswers.push_back(f.home.path("wheel.tkz"));
    f.main.Click("WheelSaveTips");
    // Each tip file takes twelve rows, so the count rounds up: 15 rows give (15 + 11) / 12 = 2
    // files.
    const std::size_t files = (rows.size() + 11) / 12;
    std::vector<Mask> back;
    for (std::size_t n = 1; n <= files; ++n) {
        // The test expects the files to be named wheel-0 followed by their number, counted from 1.
        const std::string name = "wheel-0" + std::to_string(n) + ".tkz";
        const TipFileContent content = ParseTipFile(f.home.readFile(name), CodePage::Windows1252);
        ASSERT_EQ(content.rows.size(), 12u) << name;
        for (const auto& fields : content.rows) {
            // Rows with an empty first field fill the last file up to twelve and are skipped.
            if (fields[0].empty())
                continue;
            std::vector<int> numbers;
            for (const std::string& field : fields)
                numbers.push_back(std::stoi(field));
            back.push_back(wheel::MaskOf(numbers));
        }
    }
    EXPECT_EQ(back, rows);

    // Loaded again, the rows are checked afresh for the page's task.
    f.platform.fileAnswers.push_back(f.home.path("wheel.csv"));
    f.main.Click("WheelLoad");
    f.page.Wait();
    // Loading starts a fresh check; the Wait is needed before the result is read.
    EXPECT_EQ(f.page.Result()->rows, rows);
    EXPECT_TRUE(f.page.Result()->verification.verified);
}

TEST(WheelPage, HistoryCountsPrizesSinceTheDate) {
    Page f({{"04.01.2020", {1, 2, 3, 40, 41, 42, 43}},
            {"08.01.2020", {1, 2, 3, 4, 50, 51, 52}},
            {"11.01.2020", {30, 31, 32, 33, 34, 35, 36}}});
    // A pool of six numbers makes a single row for 3 if 3.
    f.page.pool = Range(1, 6);
    f.guarantee(3, 3);
    f.main.Click("WheelBuild");
    f.page.Wait();
    ASSERT_EQ(f.page.Result()->rows.size(), 1u);  // 1..6 in one row
    // Only the two later draws fall after the chosen date: one row at 2 GBP in each gives 4 GBP.
    // Row 1..6 has four hits in the first of them and none in the second.
    f.form["WheelHistoryDate"].date = FormWithDraws::date("05.01.2020");
    f.main.Click("WheelHistory");
    EXPECT_TRUE(
        f.page.status.starts_with("Rückblick seit dem 05.01.2020: 2 Ziehungen, Einsatz 4 "
                                  "GBP, feste Gewinne 140 GBP"))
        << f.page.status;
    EXPECT_NE(f.page.status.find("4 Richtige: 1-mal, 140 GBP"), std::string::npos);
    EXPECT_NE(f.page.status.find("3 Richtige: 0-mal, 0 GBP"), std::string::npos);
}

TEST(WheelPage, TheTimeBudgetIsASetting) {
    Page f;
    // The budget starts at 10 seconds.
    EXPECT_EQ(f.form["WheelSecondsUpDown"].position, 10);
    f.form.SetPosition(f.form["WheelSecondsUpDown"], 25);
    // Closing saves the settings, and no error may come back.
    ASSERT_FALSE(f.main.FormClose());
    test::FakePlatform platform;
    MainForm again(platform, f.home.home(), f.home.settings());
    // With runUpdate off, the second start runs no update.
    again.FormShow({}, {.runUpdate = false});
    EXPECT_EQ(again.form["WheelSecondsUpDown"].position, 25);
    // The edit shows the same value as the restored spin position.
    EXPECT_EQ(again.form["WheelSecondsEdit"].text, "25");
}

}  // namespace
}  // namespace zw
