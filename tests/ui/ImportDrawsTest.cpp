#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "evaluation/Positioning.h"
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
    EXPECT_EQ(f.form.StatusBar1[1], "Neu gespeichert: 3, schon vorhanden: 0, nicht übernommen: 0");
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
    EXPECT_EQ(f.form.StatusBar1[1], "Neu gespeichert: 0, schon vorhanden: 3, nicht übernommen: 0");
}

TEST(ImportDraws, TheViewMovesToTheNewestStoredDrawAndTheReportNamesOddRows) {
    FormWithDraws f({{"06.06.2026", {42, 10, 26, 8, 35, 30, 50}}});
    f.platform.todayDate = DateFromCivil(2026, 12, 12);
    f.form["DateTimePicker1"].date = DateFromCivil(2026, 6, 6);
    f.main.Click("SpeedButton5");
    f.home.writeFile("more.csv",
                     "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                     "2026-06-06,1,2,3,4,5,6,7\n"        // another draw of a stored night
                     "2026-06-12,3,14,25,36,47,58,9\n"   // a Friday
                     "2026-06-10,1,12,25,29,40,41,16\n"  // round 1 of 10.06.
                     "2026-06-10,1,12,25,29,40,41,16\n"  // the same again
                     "2026-06-13,12,15,31,32,48,58,44\n");
    f.platform.fileAnswers.push_back(f.home.path("more.csv"));
    f.main.Click("Ziehungenimportieren1");

    EXPECT_EQ(f.form.StatusBar1[1], "Neu gespeichert: 3, schon vorhanden: 0, nicht übernommen: 2");
    EXPECT_EQ(f.form.Datum1, DateFromCivil(2026, 6, 13));
    EXPECT_EQ(f.form.Position, 3);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0],
              "Nicht übernommen:\n"
              "Zeile 2: für den 06.06.2026 ist eine andere Ziehung gespeichert; sie wird nicht "
              "ersetzt\n"
              "Zeile 5: dieselbe Ziehung des 10.06.2026 steht schon in einer früheren Zeile\n\n"
              "Gespeichert, obwohl weder Mittwoch noch Samstag:\n"
              "Zeile 3: 12.06.2026");

    // Nothing new: the view stays where the player put it.
    f.form["DateTimePicker1"].date = DateFromCivil(2026, 6, 6);
    f.main.Click("SpeedButton5");
    f.platform.fileAnswers.push_back(f.home.path("more.csv"));
    f.main.Click("Ziehungenimportieren1");
    EXPECT_EQ(f.form.Position, 0);
    EXPECT_EQ(f.form.StatusBar1[1], "Neu gespeichert: 0, schon vorhanden: 4, nicht übernommen: 1");
}

TEST(ImportDraws, StartUpOnAnEmptyDatabaseSaysWhereDrawsComeFrom) {
    FormWithDraws f;
    f.main.FormShow();
    EXPECT_EQ(f.form.StatusBar1[1], kHowToGetDraws);
    EXPECT_TRUE(f.platform.messages.empty());

    FormWithDraws filled({{"06.06.2026", {42, 10, 26, 8, 35, 30, 50}}});
    filled.main.FormShow();
    EXPECT_NE(filled.form.StatusBar1[1], kHowToGetDraws);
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
