#include <gtest/gtest.h>

#include <chrono>
#include "draws/Dates.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"
#include "ui/SettingsStore.h"

namespace zw {
namespace {

struct Started {
    test::TestHome home;
    test::FakePlatform platform;
    std::unique_ptr<MainForm> main;

    void start(const std::string& settingsText = {}) {
        if (!settingsText.empty())
            home.writeFile("settings.reg", settingsText);
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        main->FormShow();
    }
};

std::string settings(const std::string& lines) {
    return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Brisko\\"
           "Kugelfix]\n" +
           lines;
}

TEST(SettingsStore, RoundTripsEveryKind) {
    SettingsStore store;
    store.WriteInteger("UpDown3", 4);
    store.WriteBool("Chekcbox27", true);
    store.WriteString("Losnummer", "12 \"34\" \\ 5");
    store.WriteDate("DateTimePicker2", 42434);
    const SettingsStore back = SettingsStore::FromText(store.ToText());
    EXPECT_EQ(back.ReadInteger("UpDown3"), 4);
    EXPECT_EQ(back.ReadBool("Chekcbox27"), true);
    EXPECT_EQ(back.ReadString("Losnummer"), "12 \"34\" \\ 5");
    EXPECT_EQ(back.ReadDate("DateTimePicker2"), 42434);
    EXPECT_FALSE(back.ReadInteger("absent"));
    EXPECT_THROW(back.ReadInteger("Losnummer"), SettingReadFailed);
    EXPECT_THROW(back.ReadString("UpDown3"), SettingReadFailed);
}

// A file of many named lines (kept ones among them) is read, changed and written in linear time:
// 200,000 lines take well under a second; looking each name up line by line took minutes.
TEST(SettingsStore, AFileOfManyLinesIsReadAndWrittenInLinearTime) {
    constexpr int kLines = 200000;
    std::string lines;
    for (int i = 0; i < kLines; ++i)
        lines += "\"Kept" + std::to_string(i) + "\"=dword:" + std::string(7, '0') +
                 std::to_string(i % 10) + "\n";
    const auto start = std::chrono::steady_clock::now();
    SettingsStore store = SettingsStore::FromText(settings(lines));
    for (int i = 0; i < kLines; i += 1000)
        store.WriteInteger("Kept" + std::to_string(i), 7);
    store.WriteString("Losnummer", "42");
    const SettingsStore back = SettingsStore::FromText(store.ToText());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(back.ReadInteger("Kept1000"), 7);
    EXPECT_EQ(back.ReadInteger("Kept1001"), 1);
    EXPECT_EQ(back.ReadString("Losnummer"), "42");
    // Generous for a loaded machine; the quadratic lookup needed minutes.
    EXPECT_LT(seconds, 20.0);
}

TEST(Startup, FirstStartKeepsDefaultStatesAndCreatesTheFileAtShutdown) {
    Started s;
    s.start();
    TForm1& f = s.main->form;
    EXPECT_TRUE(f.Checked(3));
    EXPECT_FALSE(f.Checked(1));
    EXPECT_EQ(f.Pos(6), 5);
    EXPECT_EQ(f["Edit42"].text, "5");
    EXPECT_EQ(f["ProxyPortEdit"].text, "80");
    EXPECT_EQ(f["Edit81"].text, "0,50");
    EXPECT_EQ(f.LosNr, "");
    EXPECT_EQ(f.LaufMax, 50000);
    EXPECT_EQ(f["DateTimePicker2"].date, DateFromCivil(2015, 10, 7));
    EXPECT_EQ(f["DateTimePicker1"].date, s.platform.todayDate);
    EXPECT_TRUE(f.sortieren);
    EXPECT_FALSE(std::filesystem::exists(s.home.settings()));
    EXPECT_FALSE(s.main->FormClose());
    EXPECT_TRUE(std::filesystem::exists(s.home.settings()));
}

TEST(Startup, SavedValuesComeBack) {
    Started first;
    first.start();
    first.main->form.CheckBox(27).checked = true;
    first.main->form.SetPosition(3, 4);
    first.main->TextChanged("Edit43", "07");
    first.main->form.LosNr = "4711";
    ASSERT_FALSE(first.main->FormClose());

    test::FakePlatform platform;
    MainForm second(platform, first.home.home(), first.home.settings());
    second.FormShow();
    EXPECT_TRUE(second.form.Checked(27));
    EXPECT_EQ(second.form.Pos(3), 4);
    EXPECT_EQ(second.form["Edit39"].text, "4");
    EXPECT_EQ(second.form.Edit(43).text, "7");
    EXPECT_EQ(second.form.LosNr, "4711");
}

TEST(Startup, BothWeekdaysOffComeUpOn) {
    Started s;
    s.start(settings("\"Chekcbox16\"=dword:00000000\n\"Chekcbox17\"=dword:00000000\n"));
    EXPECT_TRUE(s.main->form.Checked(16));
    EXPECT_TRUE(s.main->form.Checked(17));
}

TEST(Startup, StartDateClampedToTheFirstDrawWhenWithinTheLastWeek) {
    const auto startDateFor = [](double stored) {
        Started s;
        SettingsStore store;
        store.WriteDate("DateTimePicker2", stored);
        s.start(store.ToText());
        return s.main->form["DateTimePicker2"].date;
    };
    const double today = test::FakePlatform{}.todayDate;
    EXPECT_EQ(startDateFor(today - 1), kEarliestPickerDate);
    EXPECT_EQ(startDateFor(today - 8), today - 8);
    Started unreadable;
    unreadable.start(settings("\"DateTimePicker2\"=\"yesterday\"\n"));
    EXPECT_EQ(unreadable.main->form["DateTimePicker2"].date, kEarliestPickerDate);
}

TEST(Startup, AValueOfTheWrongKindSkipsTheRestOfItsGroup) {
    Started s;
    s.start(
        settings("\"UpDown1\"=dword:00000064\n\"UpDown2\"=\"viel\"\n"
                 "\"UpDown3\"=dword:00000004\n\"Edit1\"=\"9\"\n\"Losnummer\"=\"77\"\n"));
    TForm1& f = s.main->form;
    EXPECT_EQ(f.Pos(1), 100);
    EXPECT_EQ(f.Pos(2), 250);  // default
    EXPECT_EQ(f.Pos(3), 2);    // skipped with the rest of the group
    EXPECT_EQ(f.Edit(1).text, "");
    EXPECT_EQ(f.LosNr, "77");  // the next group goes on
}

TEST(Startup, ProxyPortAndBudget) {
    Started s;
    s.start(settings("\"ProxyPortEdit\"=\"8080\"\n\"UpDown7\"=dword:00000001\n"));
    EXPECT_EQ(s.main->form["ProxyPortEdit"].text, "80");
    EXPECT_EQ(s.main->form.LaufMax, 1000);
}

TEST(Shutdown, SizeKeptOnlyInTheNormalState) {
    Started s;
    s.start();
    s.main->Resize(700, 900);
    ASSERT_FALSE(s.main->FormClose());
    s.main->Resize(1000, 1600);
    s.main->form.windowNormal = false;
    ASSERT_FALSE(s.main->FormClose());
    const auto store = SettingsStore::Load(s.home.settings());
    EXPECT_EQ(store.ReadInteger("height"), 700);
    EXPECT_EQ(store.ReadInteger("width"), 900);
}

TEST(WindowResize, HeightScalesThePagesWidthAloneDoesNot) {
    Started s;
    s.start();
    TForm1& f = s.main->form;
    const int defaultSize = f.Groesse;
    s.main->Resize(defaultSize, 2000);
    EXPECT_DOUBLE_EQ(f.PageScale, 1.0);
    s.main->Resize(defaultSize * 2, 2000);
    EXPECT_DOUBLE_EQ(f.PageScale, 2.0);
    EXPECT_EQ(f.Groesse, defaultSize * 2);
}

TEST(StopButton, AClickHidesIt) {
    Started s;
    s.start();
    EXPECT_TRUE(s.main->Click("SpeedButton8"));
    EXPECT_FALSE(s.main->form["SpeedButton8"].visible);
}

TEST(HintEcho, WritesTheHintIntoTheSecondPanel) {
    Started s;
    s.start();
    s.main->MouseMove("Label30");
    EXPECT_EQ(s.main->form.StatusBar1[1],
              "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
    s.main->MouseMove("Edit85");
    EXPECT_EQ(s.main->form.StatusBar1[1],
              "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
}

}  // namespace
}  // namespace zw
