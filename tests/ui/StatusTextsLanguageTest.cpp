/*
 * Checks that the main form's own status texts follow the language menu, using a
 * land/status.txt.en of German=English lines that the fixture writes. Choosing a language that has
 * a file translates the texts, while German or a language without a file gives the German text. A
 * text of ours already in a panel is replaced, and foreign text stays. Placeholders %1 and %2 are
 * filled, and an unreadable file for the chosen language cancels the switch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "evaluation/Positioning.h"
#include "form/DrawNavigation.h"
#include "support/FormWithDraws.h"

// Our own texts beyond the message lines follow the language menu through land/status.txt.<code>.
namespace zw {
namespace {

using test::FormWithDraws;

const std::vector<test::MadeUpDraw> kTwoDraws = {{"02.03.2016", {3, 12, 25, 33, 41, 59, 7}},
                                                 {"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}};

// Each test gets a form with two made-up draws and an English status file; French and Russian have
// none unless a test adds one.
struct StatusTexts : ::testing::Test {
    FormWithDraws f{kTwoDraws};

    StatusTexts() {
        std::filesystem::create_directories(f.home.path("land"));
        f.home.writeFile("land/status.txt.en",
                         "Kein Aktualisierungsserver eingestellt=No update server set\n"
                         "In dieser Richtung kann keine weitere Ziehung angezeigt werden=No "
                         "further draw\n"
                         "Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Number %1, "
                         "weight %2\n");
    }
};

TEST_F(StatusTexts, FollowTheLanguageMenuAndFallBackToGerman) {
    struct Step {
        const char* menuItem;
        const char* update;
        const char* endOfDraws;
    };
    const Step steps[] = {
        {"Englisch1", "No update server set", "No further draw"},
        {"Deutsch1", "Kein Aktualisierungsserver eingestellt", kNoFurtherDraw},
        {"Russisch1", "Kein Aktualisierungsserver eingestellt", kNoFurtherDraw},  // no file
    };
    // Each step clicks the menu item, then triggers two texts: the update without a server into
    // panel 0 and a step that is not possible into panel 1.
    for (const Step& step : steps) {
        ASSERT_TRUE(f.main.Click(step.menuItem));
        f.main.Click("Aktualisieren1");
        EXPECT_EQ(f.form.StatusBar1[0], step.update) << step.menuItem;

        // Cleared so the check sees this step's text and not the one left by the previous
        // language.
        f.form.StatusBar1[1].clear();
        // Selects the later draw through the date picker and SpeedButton5Click before SpeedButton7
        // asks for a step.
        f.form["DateTimePicker1"].date = test::MakeDraw(kTwoDraws[1]).Datum;
        SpeedButton5Click(f.form);
        f.form.CheckBox(16).checked = false;  // every draw skipped: no step is possible
        f.form.CheckBox(17).checked = false;
        f.main.Click("SpeedButton7");
        EXPECT_EQ(f.form.StatusBar1[1], step.endOfDraws) << step.menuItem;
        // Restored so the next step starts with both boxes ticked.
        f.form.CheckBox(16).checked = true;
        f.form.CheckBox(17).checked = true;
    }
}

TEST_F(StatusTexts, ATextOfOursInAPanelIsSaidAgainInTheNewLanguage) {
    f.main.Click("Aktualisieren1");
    f.form.StatusBar1[1] = "02.03.2016";  // not one of our texts: stays
    const char* const expected[][2] = {{"Englisch1", "No update server set"},
                                       {"Deutsch1", "Kein Aktualisierungsserver eingestellt"},
                                       {"Englisch1", "No update server set"},
                                       {"Russisch1", "Kein Aktualisierungsserver eingestellt"}};
    // Going back to English after German shows the translation is redone at every switch, not only
    // the first.
    for (const auto& [menuItem, text] : expected) {
        ASSERT_TRUE(f.main.Click(menuItem));
        EXPECT_EQ(f.form.StatusBar1[0], text) << menuItem;
        EXPECT_EQ(f.form.StatusBar1[1], "02.03.2016") << menuItem;
    }
}

TEST_F(StatusTexts, TheNumberDialogsStatusLinePutsInNumberAndWeight) {
    f.main.Click("Englisch1");
    TForm6& dialog = f.main.Form6.Current();
    // With weight 6 set for 44, hovering over box 44 fills %1 with 44 and %2 with 6 in the English
    // pattern.
    dialog.SetWeight(44, "6");
    dialog.CheckBox1MouseMove(44);
    EXPECT_EQ(dialog.StatusBar1, "Number 44, weight 6");
}

TEST_F(StatusTexts, AStatusFileThatCannotBeReadStopsTheSwitch) {
    // A directory in place of the French file makes it unreadable.
    std::filesystem::create_directory(f.home.path("land/status.txt.fr"));
    f.main.Click("Englisch1");
    f.main.Click("Franzsisch1");
    // The failed switch gives one message and leaves Sprache, the checked menu item and the texts
    // as English set them.
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.form.Sprache, 1);
    EXPECT_TRUE(f.form["Englisch1"].checked);
    f.main.Click("Aktualisieren1");
    EXPECT_EQ(f.form.StatusBar1[0], "No update server set");
}

}  // namespace
}  // namespace zw
