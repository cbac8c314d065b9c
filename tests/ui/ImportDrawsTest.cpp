#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

// The operator's own layout: newest first, dd-Mon-yyyy, extra columns.
const char* kOperatorCsv =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,DrawNumber\n"
    "10-Jun-2026,2,5,12,42,47,54,51,6,Lotto 5,3180\n"
    "10-Jun-2026,1,12,25,29,40,41,16,5,Lotto 4,3179\n"
    "06-Jun-2026,42,10,26,8,35,30,50,5,Lotto 4,3178\n";

TEST(ImportDraws, TheMenuItemFillsAnEmptyDatabaseAndShowsTheNewestDraw) {
    FormWithDraws f;
    f.home.writeFile("history.csv", kOperatorCsv);
    f.platform.todayDate = DateFromCivil(2026, 6, 12);
    f.form["DateTimePicker1"].date = f.platform.todayDate;
    f.platform.fileAnswers.push_back(f.home.path("history.csv"));

    EXPECT_TRUE(f.main.Click("Ziehungenimportieren1"));

    ASSERT_EQ(f.platform.fileDialogs.size(), 1u);
    EXPECT_EQ(f.platform.fileDialogs[0].filter, "Ziehungslisten (*.csv)");
    EXPECT_EQ(f.form.StatusBar1[1], "3 neue Ziehungen, 0 schon vorhanden");
    const auto draws = ReadAllDraws(f.home.database());
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(FormatIsoDate(draws[0].Datum), "2026-06-06");
    EXPECT_EQ(draws[1].Zahlen[0], 1);  // round 1 of 10.06.
    EXPECT_EQ(draws[2].Zahlen[0], 2);
    EXPECT_EQ(f.form.Datum1, DateFromCivil(2026, 6, 10));  // the view is on the newest draw
    EXPECT_EQ(f.form.Zahl[1], 2);
    EXPECT_TRUE(f.platform.messages.empty());

    f.platform.fileAnswers.push_back(f.home.path("history.csv"));
    f.main.Click("Ziehungenimportieren1");
    EXPECT_EQ(f.form.StatusBar1[1], "0 neue Ziehungen, 3 schon vorhanden");
}

TEST(ImportDraws, ABadRowIsShownWithItsLineAndNothingIsWritten) {
    FormWithDraws f({{"06.06.2026", {42, 10, 26, 8, 35, 30, 50}}});
    f.platform.todayDate = DateFromCivil(2026, 12, 12);  // the rows are no future draws
    const std::string before = f.home.readFile("ZahlenUK.dat");
    f.home.writeFile("bad.csv",
                     "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                     "2026-06-10,1,12,25,29,40,41,16\n"
                     "2026-06-13,1,12,25,29,40,71,16\n");
    f.platform.fileAnswers.push_back(f.home.path("bad.csv"));
    f.main.Click("Ziehungenimportieren1");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("Zeile 3"), std::string::npos) << f.platform.messages[0];
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);

    f.platform.fileAnswers.push_back(std::nullopt);  // cancelled: nothing happens
    f.main.Click("Ziehungenimportieren1");
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
}

}  // namespace
}  // namespace zw
