#include "stats/StatsFixture.h"
#include "ui/DiagramToolbar.h"

namespace zw {
namespace {

using test::StatsTest;

// Every control that starts a diagram, what it shows and whether the page ends on "Diagramm".
TEST_F(StatsTest, ControlsStartTheirDiagrams) {
    struct Case {
        const char* control;
        const char* captionStart;
        bool diagramPage;
    };
    const Case cases[] = {
        {"SpeedButton200", "Zahlenverteilung  ", false},
        {"SpeedButton26", "Zahlenverteilung  ", false},
        {"SpeedButton900", "Quersummenverteilung", false},
        {"Label88", "Quersummenverteilung", true},
        {"SpeedButton17", "Quersummenverteilung", true},
        {"Button2", "Ziehungen: 5     Paare", true},
        {"SpeedButton1", "Ziehungen: 5     Paare", true},
        {"Label89", "Ziehungen: 5     Paare", true},
        {"SpeedButton23", "Ziehungen: 5     Paare", true},
        {"SpeedButton21", "Ziehungen: 5     Paare", true},
        {"Button3", "Ziehungen: 5     Dreier", true},
        {"SpeedButton3", "Ziehungen: 5     Dreier", true},
        {"Label91", "Ziehungen: 5     Dreier", true},
        {"SpeedButton24", "Ziehungen: 5     Dreier", true},
        {"SpeedButton27", "Ziehungen: 5     Dreier", true},
        {"Button4", "Ziehungen: 5     Vierer", true},
        {"SpeedButton2", "Ziehungen: 5     Vierer", true},
        {"Label90", "Ziehungen: 5     Vierer", true},
        {"SpeedButton25", "Ziehungen: 5     Vierer", true},
        {"SpeedButton28", "Ziehungen: 5     Vierer", true},
        {"Button5", "Welche Zahl ist überfällig", true},
        {"SpeedButton9", "Welche Zahl ist überfällig", true},
        {"SpeedButton22", "Welche Zahl ist überfällig", true},
        {"Button9", "Anzahl der Primzahlen", true},
        {"SpeedButton29", "Anzahl der Primzahlen", true},
        {"Button10", "Anzahl der ungeraden", true},
        {"SpeedButton32", "Anzahl der ungeraden", true},
        {"Button11", "Anzahl der geraden", true},
        {"SpeedButton31", "Anzahl der geraden", true},
        {"Button6", "Zahlenverteilung des Tippes", true},
        {"Button8", "Welche Superzahl", true},
    };
    smallHistory();
    for (const Case& c : cases) {
        form.ActivePage = "TabSheet1";
        form.Chart1.BottomAxisTitle.clear();
        ASSERT_TRUE(main.Click(c.control)) << c.control;
        EXPECT_EQ(caption().rfind(c.captionStart, 0), 0u) << c.control << ": " << caption();
        EXPECT_EQ(form.ActivePage, c.diagramPage ? "TabSheet5" : "TabSheet1") << c.control;
    }
    EXPECT_TRUE(platform.messages.empty());
}

// The toolbar of "Diagramm" marks the button of the chart in view, however it was started.
TEST_F(StatsTest, TheToolbarMarksTheChartInView) {
    const std::pair<const char*, const char*> cases[] = {
        {"SpeedButton200", "SpeedButton200"},
        {"Button5", "SpeedButton9"},
        {"SpeedButton26", "SpeedButton200"},
        {"Label88", "SpeedButton900"},
        {"SpeedButton3", "SpeedButton3"},
        {"Label89", "SpeedButton1"},
        {"Button4", "SpeedButton2"},
        {"Button9", ""},
        {"Button8", ""},
        {"SpeedButton1", "SpeedButton1"},
    };
    const char* toolbar[] = {"SpeedButton200", "SpeedButton900", "SpeedButton1",
                             "SpeedButton3",   "SpeedButton2",   "SpeedButton9"};
    smallHistory();
    for (const auto& [control, marked] : cases) {
        ASSERT_TRUE(main.Click(control)) << control;
        for (const char* button : toolbar)
            EXPECT_EQ(form[button].checked, std::string(button) == marked)
                << control << " marks " << button;
    }
    EXPECT_EQ(ToolbarButtonOf("Button6Click"), "");
}

TEST_F(StatsTest, TheDatabasePageHasThePerDrawButtons) {
    for (const char* name : {"Button9", "Button10", "Button11"})
        EXPECT_EQ(form[name].decl->parent, "TabSheet2") << name;
    EXPECT_EQ(form["Button9"].caption, "Primzahlen pro Tipp");
    EXPECT_EQ(form["Button10"].caption, "Ungerade pro Tipp");
    EXPECT_EQ(form["Button11"].caption, "Gerade pro Tipp");
}

TEST_F(StatsTest, StartUpShowsTheNumberDistribution) {
    home.writeDraws(test::SmallHistory());
    platform.todayDate = *ParseDate("12.01.2020");
    main.FormShow({}, StartupOptions{false});
    EXPECT_EQ(caption().rfind("Zahlenverteilung     Ziehungen: ", 0), 0u) << caption();
    EXPECT_EQ(form.Chart1.Series2.Count(), 59u);
}

}  // namespace
}  // namespace zw
