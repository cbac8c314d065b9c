#include <gtest/gtest.h>

#include <filesystem>

#include "draws/IoError.h"
#include "evaluation/HistorySearch.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;
using Row = std::array<std::string, 6>;

// Wed, Fri, Sat, Sun.
const std::vector<test::MadeUpDraw> kDraws = {{"02.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                              {"04.03.2016", {1, 2, 3, 4, 5, 6, 7}},
                                              {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
                                              {"06.03.2016", {1, 2, 3, 4, 5, 6, 8}}};

struct Search : FormWithDraws {
    std::vector<SearchHit> hits;
    Search() : FormWithDraws(kDraws) {
        form["DateTimePicker2"].date = date("01.03.2016");
        form["DateTimePicker1"].date = date("06.03.2016");
        form.Chart1.Series1.Active = true;
        form.Chart1.Series2.AddXY(1, 5);
        setRow(0, {"6", "5", "4", "3", "2", "1"});
        setRow(4, {"59", "3", "12", "25", "33", "41"});
    }
    void run(std::optional<std::string> answer) {
        platform.inputAnswers.push_back(answer);
        SpeedButton4Click(form, [&](const SearchHit& hit) { hits.push_back(hit); });
    }
};

TEST(SpeedButton4Click, AsksAtEveryRowThatReachesTheCountAndNoEndsAtOnce) {
    Search s;
    s.platform.yesNoAnswers = {true, false};
    s.run("6");
    ASSERT_EQ(s.platform.inputs.size(), 1u);
    EXPECT_EQ(s.platform.inputs[0].caption, "Bei wievielen Zahlen Übereinstellung stoppen?");
    EXPECT_EQ(s.platform.inputs[0].text, "Tipp-Test");
    ASSERT_EQ(s.platform.questions.size(), 2u);
    EXPECT_EQ(s.platform.questions[0].text, "Ein Treffer gefunden am :02.03.2016   Weiter?");
    EXPECT_EQ(s.platform.questions[0].caption, "Ziehung gefunden");
    EXPECT_EQ(s.platform.questions[1].text, "Ein Treffer gefunden am :05.03.2016   Weiter?");
    ASSERT_EQ(s.hits.size(), 2u);
    EXPECT_EQ(s.hits[1].row, 5);
    EXPECT_EQ(s.hits[1].hits, 6);

    // The search stopped in the draw of 05.03.2016 and left the order as typed.
    EXPECT_EQ(s.form.Label(29).caption, "Sa 05.03.16    3  12  25  33  41  59 B:7");
    EXPECT_EQ(s.form.Label(35).caption, s.form.Label(29).caption);
    EXPECT_EQ(s.form.Label(13).caption, "QS: 173");
    EXPECT_EQ(s.hitsLabel(0).caption, "1");
    EXPECT_EQ(s.hitsLabel(4).caption, "6");
    EXPECT_EQ(s.hitsLabel(4).fontColour, kClRed);
    EXPECT_EQ(s.row(4), (Row{"59", "3", "12", "25", "33", "41"}));
    EXPECT_TRUE(s.form.Chart1.Series2.Active);
    EXPECT_FALSE(s.form.Chart1.Series1.Active);
    EXPECT_EQ(s.form.Chart1.Series2.Count(), 0u);
}

TEST(SpeedButton4Click, SaysSoWhenNoRowReachesTheCount) {
    Search s;
    s.run("6");
    EXPECT_FALSE(s.hits.empty());
    EXPECT_EQ(s.form.StatusBar1[1], "");

    Search none;
    none.setRow(0, {"50", "51", "52", "53", "54", "55"});
    none.setRow(4, {"", "", "", "", "", ""});
    none.run("3");
    EXPECT_TRUE(none.hits.empty());
    EXPECT_TRUE(none.platform.questions.empty());
    EXPECT_EQ(none.form.StatusBar1[1], kNothingFound);
}

TEST(SpeedButton4Click, CountsWednesdaySaturdaySundayAndEndsWithTenEmptyPoints) {
    Search s;
    s.run("6");
    // The Friday draw equals row 1 but is not examined; the Sunday draw is.
    ASSERT_EQ(s.hits.size(), 3u);
    EXPECT_EQ(s.hits[0].date, FormWithDraws::date("02.03.2016"));
    EXPECT_EQ(s.hits[1].date, FormWithDraws::date("05.03.2016"));
    EXPECT_EQ(s.hits[2].date, FormWithDraws::date("06.03.2016"));
    EXPECT_EQ(s.hits[2].row, 1);
    EXPECT_EQ(s.hitsLabel(0).caption, "6");
    EXPECT_EQ(s.form.Label(29).caption, "So 06.03.16    1  2  3  4  5  6 B:8");
    const auto& points = s.form.Chart1.Series2.Points();
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t x = 0; x < 10; ++x) {
        EXPECT_EQ(points[x].x, static_cast<double>(x));
        EXPECT_EQ(points[x].y, 0);
        EXPECT_EQ(points[x].colour, kClSeries);
    }
}

TEST(SpeedButton4Click, TheStopCountMustBeANumberBeforeTheFileIsRead) {
    Search s;
    std::filesystem::remove(s.home.database());
    EXPECT_THROW(s.run("sechs"), ConversionError);
    EXPECT_THROW(s.run("6"), IoError);
}

TEST(SpeedButton4Click, CancelSearchesNothing) {
    Search s;
    s.run(std::nullopt);
    EXPECT_TRUE(s.platform.questions.empty());
    EXPECT_EQ(s.form.Chart1.Series2.Count(), 1u);
    EXPECT_EQ(s.form.Label(29).caption, "");
}

}  // namespace
}  // namespace zw
