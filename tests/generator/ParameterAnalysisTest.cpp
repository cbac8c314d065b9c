#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "draws/TextLines.h"
#include "form/SheetHistory.h"

#include "evaluation/AnalysisProgress.h"
#include "generator/AnalysisFixture.h"
#include "generator/ParameterAnalysis.h"
#include "support/SyntheticDraws.h"

namespace zw {
namespace {

using test::AnalysisFixture;

// Five draws in November 2025. The sheet holds two locked rows and asks for one row only, so
// every calculation keeps exactly these two rows and the hits can be counted by hand:
//   row 1: 1 2 3 4 5 6        row 2: 10 20 30 40 50 59
// From Sat 01.11 the steps (both weekdays on, +3 days) reach
//   Wed 05.11  1 2 3 21 22 23 B4    row 1: 3 + B   row 2: 0        -> Wednesday
//   Sat 08.11  10 20 30 40 50 5 B59 row 1: 1       row 2: 5 + B    -> Saturday
//   Wed 12.11  1 2 3 4 5 6 B10      row 1: 6       row 2: 0 + B    -> Wednesday
//   Sat 15.11  31 .. 36 B37         row 1: 0       row 2: 0        -> Saturday
//   Sat 15.11 again (18.11 has no draw: the last one, whose date is the previous one: the end)
// Saturday: 0x four times, 1x once, 5x + Bonus once. Wednesday: 0x, 0x + Bonus, 3x + Bonus and
// 6x once each. Five steps.
const std::vector<test::MadeUpDraw> kNovember = {
    {"01.11.2025", {7, 8, 9, 11, 12, 13, 14}},    {"05.11.2025", {1, 2, 3, 21, 22, 23, 4}},
    {"08.11.2025", {10, 20, 30, 40, 50, 5, 59}},  {"12.11.2025", {1, 2, 3, 4, 5, 6, 10}},
    {"15.11.2025", {31, 32, 33, 34, 35, 36, 37}},
};

const char* const kNovemberReport =
    "Aktuelle Einstellung brachten f\xFCr Sa. bzw. Mi.\r\n"
    "0x\t=>\t4\t=>\t1\r\n"
    "0x + Bonus\t=>\t0\t=>\t1\r\n"
    "1x\t=>\t1\t=>\t0\r\n"
    "1x + Bonus\t=>\t0\t=>\t0\r\n"
    "2x\t=>\t0\t=>\t0\r\n"
    "2x + Bonus\t=>\t0\t=>\t0\r\n"
    "3x\t=>\t0\t=>\t0\r\n"
    "3x + Bonus\t=>\t0\t=>\t1\r\n"
    "4x\t=>\t0\t=>\t0\r\n"
    "4x + Bonus\t=>\t0\t=>\t0\r\n"
    "5x\t=>\t0\t=>\t0\r\n"
    "5x + Bonus\t=>\t1\t=>\t0\r\n"
    "6x\t=>\t0\t=>\t1\r\n"
    "\r\n"
    "5 Ziehungen\r\n";

struct ParameterAnalysis : AnalysisFixture {
    void startNovember() {
        start(kNovember);
        write(1, {"1", "2", "3", "4", "5", "6"});
        write(2, {"10", "20", "30", "40", "50", "59"});
        lock(1);
        lock(2);
        form().SetPosition(8, 1);
        setStart("01.11.2025");
    }
    ParameterAnalysisResult analyse(const std::string& lucky) {
        platform.inputAnswers.push_back(lucky);
        ParameterAnalysisResult result;
        main->Run([&] { result = BitBtn9Click(form(), main->Form6, main->analysis); });
        return result;
    }
};

TEST_F(ParameterAnalysis, ReportOfAHandCountedHistoryIsExact) {
    startNovember();
    const auto result = analyse("4711");
    ASSERT_EQ(result.end, AnalysisEnd::Report);
    // No description file was read: the Western 8-bit code page, no byte-order mark.
    EXPECT_EQ(home.readFile("Test.txt"), kNovemberReport);
    EXPECT_EQ(result.draws, 5);
    EXPECT_EQ(platform.opened, std::vector<std::string>{home.path("Test.txt")});
    EXPECT_EQ(platform.inputs.at(0).caption, "Ihre Glückszahl (1-99999999)?");
    EXPECT_EQ(platform.inputs.at(0).text,
              "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!\nDie Analyse ersetzt die "
              "nicht gesperrten Tipps; Strg+Z holt sie zurück.");
    EXPECT_EQ(result.calculations, 5);
    EXPECT_EQ(form()["DateTimePicker1"].date, *ParseDate("15.11.2025"));
    EXPECT_FALSE(result.control);
    EXPECT_FALSE(main->analysis.running);
    EXPECT_TRUE(form()["BitBtn9"].enabled);
}

TEST_F(ParameterAnalysis, StepsUpdatesAndEditsAreRefusedAndTheReportIsTheSame) {
    startNovember();
    std::vector<std::string> refused;
    platform.onProcessEvents = [&] {
        const double shown = form()["DateTimePicker1"].date;
        const auto refusedNow = [&] {
            const bool said = !platform.messages.empty() &&
                              platform.messages.back() ==
                                  "Während einer Analyse ist das nicht möglich; Esc bricht sie ab.";
            platform.messages.clear();
            return said;
        };
        for (const char* command : {"SpeedButton6", "SpeedButton7", "Aktualisieren1", "BitBtn6",
                                    "SpeedButton11", "Rckgngig1"}) {
            main->Click(command);
            if (refusedNow())
                refused.push_back(command);
        }
        // Typed dates, rows and weekday boxes are refused too, each in a message box the
        // progress texts cannot overwrite.
        main->SetDate("DateTimePicker1", *ParseDate("01.01.2020"));
        EXPECT_TRUE(refusedNow());
        main->SetChecked("CheckBox16", false);
        EXPECT_TRUE(refusedNow());
        main->TextChanged("Edit1", "42");
        EXPECT_TRUE(refusedNow());
        EXPECT_TRUE(form().CheckBox(16).checked);
        EXPECT_EQ(form()["DateTimePicker1"].date, shown);
    };
    platform.inputAnswers.push_back("4711");
    main->Click("BitBtn9");
    EXPECT_EQ(home.readFile("Test.txt"), kNovemberReport);
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.size() % 6, 0u);
}

TEST_F(ParameterAnalysis, RecalculatingOnlyAfterAThreeKeepsTheRowsOfAQuietStep) {
    startNovember();
    form().CheckBox(31).checked = true;
    const auto result = analyse("4711");
    // Every step but the one after 15.11 (no row reached three hits) calculated again.
    EXPECT_EQ(result.calculations, 4);
    EXPECT_EQ(home.readFile("Test.txt"), kNovemberReport);
}

TEST_F(ParameterAnalysis, StartingAtTodayMakesNoStep) {
    start(kNovember);
    form()["DateTimePicker1"].date = platform.todayDate;
    const auto result = analyse("1");
    ASSERT_EQ(result.end, AnalysisEnd::Report);
    const std::string report = home.readFile("Test.txt");
    EXPECT_NE(report.find("6x\t=>\t0\t=>\t0\r\n\r\n0 Ziehungen\r\n"), std::string::npos);
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 16);
    EXPECT_EQ(result.settings.rows(), 0);
}

TEST_F(ParameterAnalysis, ALuckyNumberThatIsNoNumberEndsWithLine34) {
    startNovember();
    for (const char* answer : {"abc", "12x", "99999999999"}) {
        form().CheckBox(20).checked = true;
        const auto result = analyse(answer);
        EXPECT_EQ(result.end, AnalysisEnd::Failed) << answer;
        EXPECT_EQ(platform.messages.back(), "Fehler bei Eingabe der Zufallszahl") << answer;
        EXPECT_FALSE(exists("Test.txt")) << answer;
        EXPECT_TRUE(form().CheckBox(20).checked) << answer;
        EXPECT_TRUE(form().CheckBox(20).enabled) << answer;
    }
}

TEST_F(ParameterAnalysis, AReportThatCannotBeWrittenIsNamedAsSuch) {
    startNovember();
    std::filesystem::create_directory(home.path("Test.txt"));  // in the report's way
    const ParameterAnalysisResult result = analyse("4711");
    EXPECT_EQ(result.end, AnalysisEnd::Failed);
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& message = platform.messages[0];
    EXPECT_EQ(message.find("Zufallszahl"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("Die Parameteranalyse ist gescheitert: ", 0), 0u) << message;
    EXPECT_NE(message.find("Test.txt"), std::string::npos) << message;
}

TEST_F(ParameterAnalysis, CancelInTheLuckyNumberBoxStartsNothing) {
    startNovember();
    platform.inputAnswers.push_back(std::nullopt);
    ParameterAnalysisResult result;
    main->Run([&] { result = BitBtn9Click(form(), main->Form6, main->analysis); });
    EXPECT_EQ(result.end, AnalysisEnd::Cancelled);
    EXPECT_EQ(result.calculations, 0);
    EXPECT_FALSE(exists("Test.txt"));
}

TEST_F(ParameterAnalysis, CancellingMidwayWritesNoReportAndRestoresTheWindow) {
    startNovember();
    write(3, {"7", "8", "9", "10", "11", "12"});  // an unlocked row the calculations replace
    const std::string labelBefore = form().Label(29).caption;
    const double shown = form().Datum1;
    const SheetSnapshot sheetBefore = TakeSheet(form());
    form().CheckBox(20).checked = true;
    int events = 0;
    platform.onProcessEvents = [&] {
        EXPECT_FALSE(form().CheckBox(20).checked);  // no review stops the replay
        EXPECT_TRUE(form()[kCancelAnalysisButton].visible);
        EXPECT_FALSE(form()["BitBtn9"].enabled);
        if (++events == 2)
            main->Click(kCancelAnalysisButton);
    };
    platform.inputAnswers.push_back("4711");
    main->Click("BitBtn9");
    EXPECT_FALSE(exists("Test.txt"));
    EXPECT_TRUE(platform.opened.empty());
    EXPECT_TRUE(form().CheckBox(20).checked);
    EXPECT_TRUE(form().CheckBox(20).enabled);
    EXPECT_FALSE(form()[kCancelAnalysisButton].visible);
    EXPECT_TRUE(form()["BitBtn9"].enabled);
    EXPECT_FALSE(main->analysis.running);
    EXPECT_FALSE(form().Berechnunglaeuft);
    EXPECT_EQ(form().StatusBar1[1], kAnalysisCancelled);
    // The sheet and the draw in view as they were before the analysis, with "Ziehung vom" on
    // that draw.
    EXPECT_EQ(form()["DateTimePicker1"].date, shown);
    EXPECT_EQ(form().Label(29).caption, labelBefore);
    EXPECT_EQ(TakeSheet(form()), sheetBefore);
}

TEST_F(ParameterAnalysis, AFileOutOfDateOrderEndsTheReplayWithAMessage) {
    // 15.11 stands ahead of the two rounds of 12.11: past 15.11 the positioning finds no later
    // date and goes back to the last record, 12.11, from where the steps would reach 15.11 again.
    start(std::vector<test::MadeUpDraw>{{"01.11.2025", {7, 8, 9, 11, 12, 13, 14}},
                                        {"05.11.2025", {1, 2, 3, 21, 22, 23, 4}},
                                        {"08.11.2025", {10, 20, 30, 40, 50, 5, 59}},
                                        {"15.11.2025", {31, 32, 33, 34, 35, 36, 37}},
                                        {"12.11.2025", {1, 2, 3, 4, 5, 6, 10}},
                                        {"12.11.2025", {1, 2, 3, 4, 5, 7, 10}}});
    platform.messages.clear();  // start-up named the records out of order
    write(1, {"1", "2", "3", "4", "5", "6"});
    lock(1);
    form().SetPosition(8, 1);
    setStart("01.11.2025");
    const auto result = analyse("4711");
    ASSERT_EQ(result.end, AnalysisEnd::Report);
    EXPECT_EQ(result.draws, 3);  // 05.11, 08.11, 15.11
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              "Die Analyse endet nach 4 Schritten bei der Ziehung vom 15.11.2025: die Ziehungen "
              "der Datenbank stehen nicht in Datumsfolge. Der Bericht umfasst die Ziehungen bis "
              "dahin.");
    EXPECT_NE(home.readFile("Test.txt").find("\r\n3 Ziehungen\r\n"), std::string::npos);
    EXPECT_EQ(form()["DateTimePicker1"].date, *ParseDate("15.11.2025"));
}

// The calculation fills the rows here; forty made-up draws from June 2025, replayed from August.
struct ParameterAnalysisCalculated : ParameterAnalysis {
    void startCalculated() {
        start(test::SyntheticDraws(40, DateFromCivil(2025, 6, 4), 4711));
        setStart("01.08.2025");
    }
    std::string report(bool control) {
        startCalculated();
        form().CheckBox(36).checked = control;
        lastResult = analyse("31337");
        EXPECT_EQ(lastResult.end, AnalysisEnd::Report);
        return home.readFile("Test.txt");
    }
    ParameterAnalysisResult lastResult;
};

TEST_F(ParameterAnalysisCalculated, TheSameInputsGiveTheSameReportTwice) {
    const std::string first = report(false);
    const auto firstRows = row(1);
    std::filesystem::remove(home.path("Test.txt"));
    setStart("01.08.2025");
    form().RandSeed = 99;  // the generator state before the analysis does not matter
    platform.inputAnswers.push_back("31337");
    main->Click("BitBtn9");
    EXPECT_EQ(home.readFile("Test.txt"), first);
    EXPECT_EQ(row(1), firstRows);
    EXPECT_GE(lastResult.draws, 20);
}

TEST_F(ParameterAnalysisCalculated, TheWholeAnalysisIsOneStepToUndo) {
    startCalculated();
    write(1, {"1", "2", "3", "4", "5", "6"});
    write(2, {"7", "8", "9", "10", "11", "12"});
    lock(2);
    form().LosNr = "1234567";
    const SheetSnapshot before = TakeSheet(form());
    lastResult = analyse("31337");
    ASSERT_EQ(lastResult.end, AnalysisEnd::Report);
    ASSERT_GT(lastResult.calculations, static_cast<int>(SheetHistory::kDepth));
    ASSERT_NE(TakeSheet(form()), before);
    ASSERT_TRUE(main->Click("Rckgngig1"));
    EXPECT_EQ(TakeSheet(form()), before);
    EXPECT_EQ(form().StatusBar1[1], "Die vorigen Tipps sind wiederhergestellt");
}

TEST_F(ParameterAnalysisCalculated, TheControlColumnLeavesReportLinesAndRows) {
    const std::string without = report(false);
    const auto rowsWithout = std::array{row(1), row(6), row(12)};
    const auto seedWithout = form().RandSeed;

    const std::string with = report(true);
    EXPECT_EQ(with.substr(0, without.size()), without);
    EXPECT_EQ((std::array{row(1), row(6), row(12)}), rowsWithout);
    EXPECT_EQ(form().RandSeed, seedWithout);

    ASSERT_TRUE(lastResult.control);
    EXPECT_EQ(lastResult.control->rows(), lastResult.settings.rows());
    const std::string block = with.substr(without.size());
    EXPECT_EQ(block.rfind("\r\nZufall\r\n0x\t=>\t", 0), 0u) << block;
    EXPECT_NE(block.find("Reihen mit 3+ Treffern: Einstellungen "), std::string::npos);
    EXPECT_NE(block.find("erwartet "), std::string::npos);
}

TEST(ChanceComparison, TheBinomialExpectationAndTheVerdict) {
    EXPECT_NEAR(ChanceOfThreeOrMore(), 0.0108642, 1e-6);
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    WeekdayTables settings, chance;
    settings.saturday[0][0] = 990;
    settings.saturday[3][0] = 10;  // 10 of 1,000 rows: 10.9 expected
    chance.saturday[0][0] = 989;
    chance.saturday[3][1] = 11;
    auto lines = ControlReportLines(main.form, settings, chance);
    EXPECT_EQ(lines[lines.size() - 2],
              "Reihen mit 3+ Treffern: Einstellungen 10, Zufall 11, erwartet 10,9 ± 3,3 "
              "(Binomialverteilung, Wahrscheinlichkeit 0,01086, 1000 Reihen)");
    EXPECT_EQ(lines.back().rfind("Die Einstellungen schlagen den Zufall nicht", 0), 0u);
    settings.saturday[0][0] = 970;
    settings.saturday[4][1] = 30;  // 40 of 1,000: far beyond chance
    lines = ControlReportLines(main.form, settings, chance);
    EXPECT_EQ(lines.back(), "Die Einstellungen brachten deutlich mehr Dreier als der Zufall.");
}

TEST_F(ParameterAnalysis, TestTxtFollowsTheEncodingOfTheDescriptionFile) {
    startNovember();
    form().DescriptionEncoding = FileEncoding{TextEncoding::Utf16LE, CodePage::Windows1252};
    analyse("4711");
    const std::string bytes = home.readFile("Test.txt");
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFE"
                                              "A\0k\0",
                                              6));
    EXPECT_EQ(DecodeText(bytes, CodePage::Windows1252),
              DecodeText(kNovemberReport, CodePage::Windows1252));
}

}  // namespace
}  // namespace zw
