#include <gtest/gtest.h>

#include <filesystem>

#include "support/FormWithDraws.h"
#include "ui/OddsPanel.h"

// The "Gewinnchancen" panel: which rows count, the figures, and every text in the form's
// language.
namespace zw {
namespace {

using test::FormWithDraws;

const std::vector<test::MadeUpDraw> kDraws = {{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(OddsPanel, TwoDisjointRowsHaveTwiceTheJackpotChanceAndBadRowsAreNamed) {
    FormWithDraws f{kDraws};
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    f.setRow(2, {"7", "13", "22", "38", "45", "58"});
    f.setRow(4, {"8", "9", "10", "11", "12", ""});
    f.setRow(5, {"8", "9", "10", "11", "12", ""});
    f.field(5, 5).text = "60";  // a field takes no such number; a tip file might hold one
    f.setRow(7, {"8", "9", "10", "11", "12", "12"});
    const OddsPanelView view = ComputeOddsPanel(f.form);

    EXPECT_TRUE(view.empty.empty());
    EXPECT_EQ(view.title, "Gewinnchancen");
    EXPECT_EQ(view.header[1], "Ihre 2 Reihen");
    ASSERT_EQ(view.lines.size(), 8u);
    // 45,057,474 draws, two rows that share no number: twice the chance of one row.
    EXPECT_EQ(view.lines[0].label, "6 Richtige");
    EXPECT_EQ(view.lines[0].ours, "1 : 22.528.737");
    EXPECT_EQ(view.lines[0].random, "1 : 22.528.737");
    // Five of one row and the bonus as its sixth: never for both rows at once.
    EXPECT_EQ(view.lines[1].ours, "1 : 3.754.790");
    EXPECT_EQ(view.lines[6].label, "irgendein Gewinn");
    EXPECT_TRUE(view.expectedReturn.starts_with(
        "Erwartete Rückzahlung je Ziehung: 1,16 GBP für 4,00 GBP Einsatz (ohne Jackpot"))
        << view.expectedReturn;
    EXPECT_NE(view.meaning.find("Erwartungswert ist für alle Reihen gleich"), std::string::npos);
    // Two rows win "2" 2 * 4,392,375 / 45,057,474 = 0.195 times per draw, whichever they are.
    EXPECT_EQ(view.header[3], "erwartete Gewinnreihen");
    EXPECT_EQ(view.lines[5].expected, "0,195");
    EXPECT_EQ(view.lines[0].expected, "0,0000000444");
    EXPECT_EQ(view.lines[7].expected, "0,0217");

    const std::string notes = Joined(view.notes);
    EXPECT_NE(notes.find("Reihe 5 ausgelassen: 5 statt sechs Zahlen"), std::string::npos) << notes;
    EXPECT_NE(notes.find("Reihe 6 ausgelassen: 60 ist keine Zahl von 1 bis 59"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("Reihe 8 ausgelassen: 12 doppelt"), std::string::npos) << notes;
    EXPECT_NE(notes.find("Reihe 1: viele spielen diese Reihe (alle sechs Zahlen höchstens 31"),
              std::string::npos)
        << notes;
    EXPECT_EQ(notes.find("Reihe 3"), std::string::npos) << notes;
}

TEST(OddsPanel, AJackpotAndTheRowsSoldAddTheShareLessForPopularRows) {
    FormWithDraws f{kDraws};
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    f.setRow(1, {"7", "13", "22", "38", "45", "58"});
    f.form["JackpotEdit"].text = "10.000.000";
    f.form["SoldRowsEdit"].text = "30000000";
    const OddsPanelView view = ComputeOddsPanel(f.form);
    EXPECT_TRUE(view.jackpotRefusal.empty()) << view.jackpotRefusal;
    // The jackpot share: 10,000,000 / 45,057,474 * (1 - e^-l) / l for the plain row (l = 0.666:
    // 0.162 GBP) and far less for the famous one (l = 18: 0.012 GBP); the Lucky Dips are worth
    // more with it (0.7573 GBP).
    EXPECT_TRUE(view.expectedReturn.starts_with(
        "Erwartete Rückzahlung je Ziehung: 1,36 GBP für 4,00 GBP Einsatz, davon Jackpotanteil "
        "0,17 GBP (Jackpot 10.000.000 GBP, 30.000.000 verkaufte Reihen"))
        << view.expectedReturn;
    const std::string notes = Joined(view.notes);
    EXPECT_NE(notes.find("Reihe 1: viele spielen diese Reihe (alle sechs Zahlen höchstens 31 "
                         "(Geburtstage); gleicher Abstand 1"),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("eine der 27 Reihen"), std::string::npos) << notes;
    EXPECT_NE(notes.find("ein Jackpot brächte ihr im Mittel 556.265 GBP statt 7.301.505 GBP"),
              std::string::npos)
        << notes;

    f.form.Sprache = 1;  // English writes its numbers with a decimal point
    f.form["JackpotEdit"].text = "10,000,000";
    EXPECT_NE(ComputeOddsPanel(f.form).expectedReturn.find(
                  "1.36 GBP für 4.00 GBP Einsatz, davon Jackpotanteil 0.17 GBP (Jackpot "
                  "10,000,000 GBP"),
              std::string::npos);
}

TEST(OddsPanel, ABadJackpotEntryIsRefusedAndChangesNothingElse) {
    FormWithDraws f{kDraws};
    f.setRow(0, {"3", "11", "19", "29", "41", "58"});
    f.setRow(1, {"7", "13", "22", "38", "45", "58"});
    OddsPanel panel;  // the rows are counted once
    const OddsPanelView without = panel.Update(f.form);
    struct Case {
        std::string jackpot, sold, says;
    };
    const std::vector<Case> cases = {
        {"viel", "30000000", "Jackpot: \"viel\" ist keine positive Zahl."},
        {"-5", "30000000", "Jackpot: \"-5\" ist keine positive Zahl."},
        {"0", "30000000", "Jackpot: \"0\" ist keine positive Zahl."},
        {"1.00.000", "30000000", "Jackpot: \"1.00.000\" ist keine positive Zahl."},
        {"5000000", "2,5", "Verkaufte Reihen: \"2,5\" ist keine positive ganze Zahl."},
        {"5000000", "", "Für den Jackpotanteil fehlt noch: die verkauften Reihen."},
        {"", "30000000", "Für den Jackpotanteil fehlt noch: der Jackpot in GBP."},
        {"5000000", "1", "Verkaufte Reihen: 1 sind weniger als Ihre 2 Reihen."},
    };
    for (const Case& c : cases) {
        f.form["JackpotEdit"].text = c.jackpot;
        f.form["SoldRowsEdit"].text = c.sold;
        const OddsPanelView& view = panel.Update(f.form);
        EXPECT_TRUE(view.jackpotRefusal.starts_with(c.says)) << view.jackpotRefusal;
        EXPECT_EQ(view.expectedReturn, without.expectedReturn) << c.jackpot << " " << c.sold;
        EXPECT_EQ(view.notes, without.notes);
        EXPECT_EQ(f.form["JackpotEdit"].text, c.jackpot);  // the entry stays as typed
    }
}

TEST(OddsPanel, AnEmptySheetShowsNoFiguresAndSaysWhy) {
    FormWithDraws f{kDraws};
    OddsPanelView view = ComputeOddsPanel(f.form);
    EXPECT_EQ(view.empty, "Keine gültige Tippreihe auf dem Tippschein: keine Gewinnchancen.");
    EXPECT_TRUE(view.lines.empty());
    EXPECT_TRUE(view.notes.empty());

    f.setRow(3, {"", "2", "3", "4", "5", "6"});  // only a bad row: no figures, the row named
    f.field(3, 0).text = "x";
    view = ComputeOddsPanel(f.form);
    EXPECT_FALSE(view.empty.empty());
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(Joined(view.notes), "Reihe 4 ausgelassen: \"x\" ist keine Zahl\n");
}

TEST(OddsPanel, WithoutADrawFileTheFiguresStillCome) {
    FormWithDraws f{kDraws};
    f.setRow(0, {"3", "12", "25", "33", "41", "59"});
    std::filesystem::remove(f.form.DatabasePath());
    OddsPanel panel;
    const OddsPanelView& view = panel.Update(f.form);
    ASSERT_EQ(view.lines.size(), 8u);
    EXPECT_EQ(view.lines[0].ours, "1 : 45.057.474");
    EXPECT_TRUE(view.notes.empty());  // no last draw to compare with
}

TEST(OddsPanel, FollowsTheSheetAndTheLanguage) {
    FormWithDraws f{kDraws};
    std::filesystem::create_directories(f.home.path("land"));
    f.home.writeFile("land/status.txt.en",
                     "Gewinnchancen=Chances of winning\n"
                     "Reihe %1 ausgelassen: %2=Row %1 left out: %2\n"
                     "%1 doppelt=%1 twice\n");
    OddsPanel panel;
    EXPECT_FALSE(panel.Update(f.form).empty.empty());
    f.setRow(0, {"3", "12", "25", "33", "41", "59"});  // the last draw again
    EXPECT_EQ(panel.Update(f.form).lines.size(), 8u);
    EXPECT_NE(Joined(panel.Update(f.form).notes).find("die letzte Ziehung noch einmal"),
              std::string::npos);

    ASSERT_TRUE(f.main.Click("Englisch1"));
    f.setRow(1, {"1", "1", "2", "3", "4", "5"});
    const OddsPanelView& view = panel.Update(f.form);
    EXPECT_EQ(view.title, "Chances of winning");
    EXPECT_EQ(view.notes.front(), "Row 2 left out: 1 twice");
    EXPECT_EQ(view.lines[5].ours, "1 : 10.26");

    // The jackpot entry alone changes the figures too, without a new count of the rows.
    f.form["JackpotEdit"].text = "20,000,000";
    f.form["SoldRowsEdit"].text = "25,000,000";
    EXPECT_NE(panel.Update(f.form).expectedReturn.find("20,000,000"), std::string::npos);
}

}  // namespace
}  // namespace zw
