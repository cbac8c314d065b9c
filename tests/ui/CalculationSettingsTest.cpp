#include <gtest/gtest.h>

#include "form/Form1Declaration.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"
#include "ui/Settings.h"

namespace zw {
namespace {

struct Window {
    test::FakePlatform platform;
    MainForm main{platform, "/nonexistent/", "/nonexistent/settings.reg"};
    TForm1& f = main.form;
};

TEST(SpinInterlocks, EvenAndOddMinimaTogetherStayAtSix) {
    Window w;
    w.f.SetPosition(16, 4);
    w.main.SpinStep("UpDown15", +1);  // shows 2
    EXPECT_EQ(w.f.Pos(15), 2);
    EXPECT_EQ(w.f.UpDown(15).max, 2);
    w.main.SpinStep("UpDown16", +1);
    EXPECT_EQ(w.f.Pos(16), 4);
    w.main.SpinStep("UpDown16", -1);
    w.main.SpinStep("UpDown15", +1);
    EXPECT_EQ(w.f.Pos(15), 3);
    EXPECT_EQ(w.f.Pos(16), 3);
}

TEST(SpinInterlocks, MinimumOverlapStaysAtOrBelowTheMaximum) {
    Window w;
    w.f.SetPosition(3, 4);
    w.f.SetPosition(9, 3);
    w.main.SpinStep("UpDown3", -1);
    EXPECT_EQ(w.f.Pos(3), 3);
    w.main.SpinStep("UpDown3", -1);
    EXPECT_EQ(w.f.Pos(3), 3);  // not below the minimum overlap
    EXPECT_EQ(w.f.UpDown(9).max, 3);
    w.main.SpinStep("UpDown9", +1);
    EXPECT_EQ(w.f.Pos(9), 3);  // not above the maximum overlap
    // Releasing UpDown9 lowers UpDown3's minimum with it.
    w.main.SpinStep("UpDown9", -1);
    EXPECT_EQ(w.f.UpDown(3).min, 2);
    w.main.SpinStep("UpDown3", -1);
    EXPECT_EQ(w.f.Pos(3), 2);
}

TEST(SpinInterlocks, TypingBypassesThemButNotTheDeclaredRange) {
    Window w;
    w.f.SetPosition(16, 4);
    w.main.SpinStep("UpDown15", 0);  // the press narrows UpDown15 to 0..2
    w.main.TextChanged("Edit89", "5");
    EXPECT_EQ(w.f.Pos(15), 5);
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Edit89", "9", 6},         {"Edit95", "1000", 500}, {"Edit95", "1", 4},
        {"Edit37", "20", 21},       {"Edit38", "280", 279},  {"Edit85", "-3", 5},
        {"Edit55", "99999", 30000},
    };
    for (const auto& [edit, typed, position] : cases) {
        w.main.TextChanged(edit, typed);
        EXPECT_EQ(w.f.UpDownOf(edit)->position, position) << edit << " " << typed;
        EXPECT_EQ(w.f[edit].text, std::to_string(position)) << edit;
    }
}

TEST(SpinInterlocks, BudgetFollowsUpDown7) {
    Window w;
    w.f.SetPosition(7, 2);
    w.main.SpinStep("UpDown7", -1);
    EXPECT_EQ(w.f.Pos(7), 1);
    EXPECT_EQ(w.f.LaufMax, 1000);
}

TEST(CalculationOptions, HintsOfTheOptionsShowInTheStatusBar) {
    Window w;
    const std::pair<const char*, const char*> cases[] = {
        {"CheckBox9",
         "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus "
         "deer Diagrammübersicht"},
        {"CheckBox23", "Übereinstimmung mit Zahlen aus vorhergehender Ziehung"},
        {"Edit86", "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"},
        {"Edit92", "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"},
        {"CheckBox2", "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"},
    };
    for (const auto& [control, hint] : cases) {
        w.main.MouseMove(control);
        EXPECT_EQ(w.f.StatusBar1[1], hint) << control;
    }
}

// Every calculation option, set away from its design, comes back after a restart.
TEST(CalculationOptions, EveryStoredOptionSurvivesARestart) {
    test::TestHome home;
    test::FakePlatform platform;
    MainForm first(platform, home.home(), home.settings());
    first.FormShow();
    // The kept check boxes and up-downs, as the settings table lists them.
    std::vector<std::string> checkBoxes, upDowns;
    for (const Setting& s : SettingsTable()) {
        if (s.storedAs.empty() || s.home != SettingHome::Control || s.name.starts_with("Wheel"))
            continue;
        if (s.kind == SettingKind::Bool)
            checkBoxes.push_back(s.name);
        else if (s.kind == SettingKind::Integer)
            upDowns.push_back(s.name);
    }
    ASSERT_EQ(checkBoxes.size(), 34u);
    ASSERT_EQ(upDowns.size(), 20u);
    for (const std::string& name : checkBoxes) {
        if (name == "CheckBox16")
            continue;  // with 17 off as well both would come back on
        first.form[name].checked = !first.form[name].checked;
    }
    for (const std::string& name : upDowns) {
        Control& u = first.form[name];
        first.form.SetPosition(u, u.position == u.min ? u.max : u.min);
    }
    ASSERT_FALSE(first.FormClose());

    MainForm second(platform, home.home(), home.settings());
    second.FormShow();
    for (const std::string& name : checkBoxes)
        EXPECT_EQ(second.form[name].checked, first.form[name].checked) << name;
    for (const std::string& name : upDowns) {
        const Control& u = second.form[name];
        EXPECT_EQ(u.position, first.form[name].position) << name;
        EXPECT_EQ(second.form[u.decl->buddy].text, std::to_string(u.position)) << name;
    }
    EXPECT_EQ(second.form.LaufMax, 1000);  // UpDown7 at its minimum 1
}

}  // namespace
}  // namespace zw
