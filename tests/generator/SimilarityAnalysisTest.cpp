#include <gtest/gtest.h>

#include "evaluation/AnalysisProgress.h"
#include "form/SheetHistory.h"
#include "generator/AnalysisFixture.h"
#include "generator/SimilarityAnalysis.h"

namespace zw {
namespace {

using test::AnalysisFixture;

// Five draws, counted by hand from Sat 01.11 (each D is written into row 1):
//   A 01.11  1 2 3 4 5 6       earlier: none (the first D is compared with nothing)
//                              next B: 3, then C: 2, then D: 5
//   B 05.11  1 2 3 10 11 12    earlier A: 3;        next C: 2, D: 3, E: 0
//   C 08.11  1 2 20 21 22 23   earlier A: 2, B: 2;  next D: 2, E: 0, third step stays at E
//   D 12.11  1 2 3 4 5 30      earlier A: 5, B: 3, C: 2; next E: 0 (the bonus 1 is no hit),
//                              the second step stays at E, whose date is the loop limit: the end
// T0: 2x three times, 3x twice, 5x once. T1: 0x, 3x once, 2x twice. T2: 0x, 2x, 3x once each.
// T3: 0x and 5x once each.
const std::vector<test::MadeUpDraw> kNovember = {
    {"01.11.2025", {1, 2, 3, 4, 5, 6, 7}},       {"05.11.2025", {1, 2, 3, 10, 11, 12, 13}},
    {"08.11.2025", {1, 2, 20, 21, 22, 23, 24}},  {"12.11.2025", {1, 2, 3, 4, 5, 30, 6}},
    {"15.11.2025", {40, 41, 42, 43, 44, 45, 1}},
};

const char* const kNovemberLines =
    "Treffer von Ziehungen in der Datenbank\r\n"
    "0x    =>0\r\n1x    =>0\r\n2x    =>3\r\n3x    =>2\r\n4x    =>0\r\n5x    =>1\r\n6x    =>0\r\n"
    " \r\n"
    "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen\r\n"
    "0x    =>1\r\n1x    =>0\r\n2x    =>2\r\n3x    =>1\r\n4x    =>0\r\n5x    =>0\r\n6x    =>0\r\n"
    " \r\n"
    "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen\r\n"
    "0x    =>1\r\n1x    =>0\r\n2x    =>1\r\n3x    =>1\r\n4x    =>0\r\n5x    =>0\r\n6x    =>0\r\n"
    " \r\n"
    "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen\r\n"
    "0x    =>1\r\n1x    =>0\r\n2x    =>0\r\n3x    =>0\r\n4x    =>0\r\n5x    =>1\r\n6x    =>0\r\n";

struct SimilarityAnalysis : AnalysisFixture {
    SimilarityAnalysisResult analyse(const std::optional<std::string>& stopCount) {
        platform.inputAnswers.push_back(stopCount);
        SimilarityAnalysisResult result;
        main->Run([&] { result = BitBtn19Click(form(), main->analysis); });
        return result;
    }
};

TEST_F(SimilarityAnalysis, ReportOfAHandCountedHistoryIsExact) {
    start(kNovember);
    setStart("01.11.2025");
    const auto result = analyse("7");
    ASSERT_EQ(result.end, AnalysisEnd::Report);
    EXPECT_TRUE(platform.questions.empty());  // a stop count of 7 never asks
    EXPECT_EQ(form()["RichEdit1"].text, kNovemberLines);
    EXPECT_EQ(result.path, home.path("Test.rtf"));
    EXPECT_EQ(platform.opened, std::vector<std::string>{home.path("Test.rtf")});
    const std::string rtf = home.readFile("Test.rtf");
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                        "\\f0\\fs20\r\n"
                        "Treffer von Ziehungen in der Datenbank\\par\r\n"
                        "0x    =>0\\par\r\n",
                        0),
              0u);
    EXPECT_NE(rtf.find("\\par\r\nWie oft gab es bei der \\u252?bern\\u228?chsten Ziehung "
                       "\\u228?hnliche Zahlen\\par\r\n"),
              std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 18), "6x    =>0\\par\r\n}\r\n");
    // The window as the last step left it: the last draw in view, D's numbers in row 1.
    EXPECT_EQ(form()["DateTimePicker1"].date, *ParseDate("15.11.2025"));
    EXPECT_EQ(row(1), (std::array<std::string, 6>{"1", "2", "3", "4", "5", "30"}));
    EXPECT_EQ(form().StatusBar1[1], "12.11.2025");
    EXPECT_EQ(form().ActivePage, "TabSheet1");
    EXPECT_EQ(platform.busyCursor.back(), false);
    // Series2 is left empty, and no toolbar button claims the chart.
    EXPECT_EQ(form().Chart1.Series2.Count(), 0u);
    EXPECT_EQ(form().Chart1.Statistic, "");
}

TEST_F(SimilarityAnalysis, StartedAtTheLastButOneDrawItMakesOneStep) {
    start(kNovember);
    setStart("12.11.2025");
    const auto result = analyse("6");
    ASSERT_EQ(result.end, AnalysisEnd::Report);
    const std::array<int, 7> none{};
    EXPECT_EQ(result.tables[0], none);
    EXPECT_EQ(result.tables[1], (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(result.tables[2], none);
    EXPECT_EQ(result.tables[3], none);
}

TEST_F(SimilarityAnalysis, AsksAtEachSimilarEarlierDrawAndNoEndsWithoutAReport) {
    start(kNovember);
    setStart("01.11.2025");
    platform.yesNoAnswers = {true, false};
    const auto result = analyse("3");
    EXPECT_EQ(result.end, AnalysisEnd::Cancelled);
    // B against A (3), then D against A (5): "No" there.
    ASSERT_EQ(platform.questions.size(), 2u);
    EXPECT_EQ(platform.questions[0].text, "Ein Treffer gefunden am :01.11.2025  Weiter?");
    EXPECT_EQ(platform.questions[0].caption, "Ziehung gefunden");
    EXPECT_EQ(platform.questions[1].text, "Ein Treffer gefunden am :01.11.2025  Weiter?");
    EXPECT_FALSE(exists("Test.rtf"));
    EXPECT_EQ(platform.busyCursor.back(), false);
    EXPECT_FALSE(main->analysis.running);
}

TEST_F(SimilarityAnalysis, AStopCountThatIsNoNumberEndsBeforeTheLoop) {
    start(kNovember);
    setStart("01.11.2025");
    for (const char* answer : {"sechs", "", "6.5"}) {
        platform.messages.clear();
        const auto result = analyse(answer);
        EXPECT_EQ(result.end, AnalysisEnd::Failed) << answer;
        ASSERT_EQ(platform.messages.size(), 1u) << answer;
        EXPECT_EQ(platform.messages[0],
                  "'" + std::string(answer) + "' ist kein gültiger Integerwert");
        EXPECT_FALSE(exists("Test.rtf"));
        EXPECT_TRUE(form()["BitBtn19"].enabled);
    }
    EXPECT_EQ(analyse(std::nullopt).end, AnalysisEnd::Cancelled);
    EXPECT_FALSE(exists("Test.rtf"));
}

TEST_F(SimilarityAnalysis, TheRowsItReplacedComeBackWithOneUndo) {
    start(kNovember);
    setStart("01.11.2025");
    write(1, {"11", "12", "13", "14", "15", "16"});
    write(2, {"21", "22", "23", "24", "25", "26"});
    write(3, {"31", "32", "33", "34", "35", "36"});
    lock(3);
    const SheetSnapshot before = TakeSheet(form());
    ASSERT_EQ(analyse("7").end, AnalysisEnd::Report);
    EXPECT_EQ(row(2), (std::array<std::string, 6>{"", "", "", "", "", ""}));
    ASSERT_TRUE(main->Click("Rckgngig1"));
    EXPECT_EQ(TakeSheet(form()), before);
}

TEST_F(SimilarityAnalysis, CancellingBetweenTwoDrawsWritesNoReport) {
    start(kNovember);
    setStart("01.11.2025");
    write(2, {"21", "22", "23", "24", "25", "26"});
    const SheetSnapshot before = TakeSheet(form());
    const double shown = form().Datum1;
    int events = 0;
    platform.onProcessEvents = [&] {
        if (++events == 3)
            main->Click(kCancelAnalysisButton);
    };
    platform.inputAnswers.push_back("7");
    main->Click("BitBtn19");
    EXPECT_FALSE(exists("Test.rtf"));
    EXPECT_EQ(form().StatusBar1[1], kAnalysisCancelled);
    EXPECT_EQ(TakeSheet(form()), before);
    EXPECT_EQ(form().Datum1, shown);
    EXPECT_EQ(form()["DateTimePicker1"].date, shown);  // "Ziehung vom" names that draw again
    EXPECT_FALSE(form()[kCancelAnalysisButton].visible);
    EXPECT_EQ(platform.busyCursor.back(), false);
}

TEST_F(SimilarityAnalysis, EndsWhereTheViewCannotMoveOnAndReportsTheDrawsCompared) {
    // The last draw is a Wednesday: with Wednesdays off no step gets past Saturday 15.11, and
    // with both weekdays off no step moves at all.
    std::vector<test::MadeUpDraw> draws = kNovember;
    draws.push_back({"19.11.2025", {1, 2, 3, 4, 5, 6, 7}});
    using Table = std::array<int, 7>;
    struct Case {
        bool saturday;
        Table earlier;  // T0
        Table next;     // T1
    };
    // Saturdays on: D = 12.11 (compared with nothing before it) against the next, 15.11: no
    // number shared; then D = 15.11 against 01.11 .. 12.11: none shared, and no next draw.
    // Both off: D = 12.11 alone, and the view cannot move on.
    for (const Case c : {Case{true, {4, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
                         Case{false, Table{}, Table{}}}) {
        start(draws);
        setStart("12.11.2025");
        form().CheckBox(16).checked = c.saturday;
        form().CheckBox(17).checked = false;
        const auto result = analyse("7");
        ASSERT_EQ(result.end, AnalysisEnd::Report) << c.saturday;
        EXPECT_EQ(result.tables[0], c.earlier) << c.saturday;
        EXPECT_EQ(result.tables[1], c.next) << c.saturday;
        EXPECT_EQ(result.tables[2], Table{}) << c.saturday;
        EXPECT_TRUE(exists("Test.rtf"));
        std::filesystem::remove(home.path("Test.rtf"));
    }
}

TEST_F(SimilarityAnalysis, WithoutAViewerTheStatusBarSaysWhereTheReportIs) {
    start(kNovember);
    setStart("12.11.2025");
    platform.shellOpenSucceeds = false;
    analyse("7");
    EXPECT_EQ(form().StatusBar1[1], "Der Bericht liegt in " + home.path("Test.rtf"));
}

}  // namespace
}  // namespace zw
