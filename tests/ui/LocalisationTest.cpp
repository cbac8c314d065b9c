#include <gtest/gtest.h>

#include <filesystem>

#include "draws/Dates.h"

#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"
#include "ui/ApplicationWindows.h"
#include "ui/DescriptionFile.h"
#include "ui/Localisation.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

using Lines = std::vector<std::string>;

Lines Record(const std::string& window, const std::string& control, const std::string& caption,
             const std::string& hint, const std::string& charset = "0") {
    return {window, control, caption, hint, charset};
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Lines EnglishMessages() {
    Lines lines;
    for (int n = 0; n < 56; ++n)
        lines.push_back("message " + std::to_string(n));
    lines[24] = "Line";
    return lines;
}

// The German description used by most tests: a menu item, a page, a check box and an edit field.
const Lines kDescription = Join({
    Record("Form1", "Englisch1", "Englisch", "Sprache wählen"),
    Record("Form1", "TabSheet1", "Lottotipp", "Seite der Tipps"),
    Record("Form1", "CheckBox16", "Samstag Ziehungen", "Samstage zählen"),
    Record("Form1", "Edit80", "", "Anzahl der Tippreihen"),
});

const Lines kEnglish = {"English",
                        "Choose the language",
                        "Lotto lines",
                        "The lines page",
                        "Saturday draws",
                        "Count Saturdays",
                        "",
                        "Number of lines"};

class LanguageSwitch : public ::testing::Test {
protected:
    test::TestHome home;
    test::FakePlatform platform;
    MainForm main{platform, home.home(), home.settings()};

    LanguageSwitch() { std::filesystem::create_directories(home.path("land")); }

    void write(const std::string& name, const Lines& lines) {
        home.writeFile("land/" + name, LanguageFileBytes(lines));
    }
    void writeEnglish() {
        write("bezeich.txt", kDescription);
        write("bezeich.txt.en", kEnglish);
        write("meldungen.txt.en", EnglishMessages());
    }
    Control& c(std::string_view name) { return main.form[name]; }

    void expectOnlyChecked(const std::string& item) {
        for (const Language& language : kLanguages)
            EXPECT_EQ(c(language.menuItem).checked, language.menuItem == item) << language.menuItem;
    }
};

TEST_F(LanguageSwitch, EnglishReplacesCaptionsHintsAndMessageLines) {
    writeEnglish();
    ASSERT_TRUE(main.Click("Englisch1"));

    EXPECT_EQ(c("Englisch1").caption, "English");
    EXPECT_EQ(c("Englisch1").hint, "Choose the language");
    EXPECT_EQ(c("TabSheet1").caption, "Lotto lines");
    EXPECT_EQ(c("TabSheet1").hint, "The lines page");
    EXPECT_EQ(c("CheckBox16").caption, "Saturday draws");
    EXPECT_EQ(c("CheckBox16").hint, "Count Saturdays");
    EXPECT_EQ(c("Edit80").hint, "Number of lines");
    EXPECT_EQ(c("CheckBox17").caption, "Mittwoch Ziehungen");  // not in the files: unchanged
    EXPECT_EQ(main.form.Message(24), "Line");
    EXPECT_EQ(main.form.Memo2.size(), 56u);
    EXPECT_EQ(main.form.Sprache, 1);
    expectOnlyChecked("Englisch1");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LanguageSwitch, TheCrossSumOfTheDrawInViewStaysAndTakesTheNewHint) {
    write("bezeich.txt", Join({kDescription, Record("Form1", "Label13", "", "Quersumme")}));
    write("bezeich.txt.en", Join({kEnglish, Lines{"", "Sum of the numbers"}}));
    c("Label13").caption = "QS: 173";
    main.Click("Englisch1");
    EXPECT_EQ(c("Label13").caption, "QS: 173");
    EXPECT_EQ(c("Label13").hint, "Sum of the numbers");
}

TEST_F(LanguageSwitch, TheDrawLabelsAndTheChartCaptionAreSaidAgainInTheNewLanguage) {
    writeEnglish();
    home.writeFile("land/status.txt.en",
                   "QS:=Sum:\n"
                   "So Mo Di Mi Do Fr Sa=Sun Mon Tue Wed Thu Fri Sat\n"
                   "Sonntag Montag Dienstag Mittwoch Donnerstag Freitag "
                   "Samstag=Sunday Monday Tuesday Wednesday Thursday "
                   "Friday Saturday\n");
    home.writeDraws(std::vector<test::MadeUpDraw>{{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    SetDayNames(DayNames::german());
    main.Click("SpeedButton5");  // shows the draw of 05.03.2016
    ASSERT_EQ(c("Label35").caption.substr(0, 12), "Sa 05.03.16 ");
    ASSERT_EQ(c("Label13").caption, "QS: 173");
    main.form.Chart1.SetBottomAxisTitle([this] { return main.form.Message(24) + " 6"; });
    const std::string caption = main.form.Chart1.BottomAxisTitle;

    main.Click("Englisch1");
    EXPECT_EQ(c("Label35").caption.substr(0, 13), "Sat 05.03.16 ");
    EXPECT_EQ(c("Label29").caption, c("Label35").caption);
    EXPECT_EQ(c("Label13").caption, "Sum: 173");
    EXPECT_EQ(main.form.Chart1.BottomAxisTitle, "Line 6");
    EXPECT_NE(main.form.Chart1.BottomAxisTitle, caption);
    EXPECT_EQ(FormatLongDayDate(*ParseDate("05.03.2016")).substr(0, 8), "Saturday");

    main.Click("Deutsch1");  // no German files here: the German words of the program
    EXPECT_EQ(c("Label35").caption.substr(0, 12), "Sa 05.03.16 ");
    EXPECT_EQ(c("Label13").caption, "QS: 173");
    SetDayNames(DayNames::german());
}

TEST_F(LanguageSwitch, GermanAgainWithoutGermanMessageFileKeepsEnglishMessages) {
    writeEnglish();
    main.Click("Englisch1");
    main.Click("Deutsch1");

    EXPECT_EQ(c("Englisch1").caption, "Englisch");
    EXPECT_EQ(c("TabSheet1").caption, "Lottotipp");
    EXPECT_EQ(c("CheckBox16").hint, "Samstage zählen");
    EXPECT_EQ(c("Edit80").hint, "Anzahl der Tippreihen");
    EXPECT_EQ(main.form.Message(24), "Line");
    EXPECT_EQ(main.form.Sprache, 0);
    expectOnlyChecked("Deutsch1");
}

struct SearchCase {
    const char* name;
    Lines description;  // TabSheet1 comes before CheckBox16 in the main window
    bool applied;       // CheckBox16 takes the caption "X"
};

Lines Fillers(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i)
        lines = Join({lines, Record("Form1", "Gone" + std::to_string(i), "-", "-")});
    return lines;
}

class RecordSearch : public LanguageSwitch, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(RecordSearch, FindsInItsWindowOfElevenRecords) {
    write("bezeich.txt", GetParam().description);
    main.Click("Deutsch1");
    EXPECT_EQ(c("CheckBox16").caption, GetParam().applied ? "X" : "Samstag Ziehungen");
    EXPECT_EQ(main.form.Sprache, 0);
}

const Lines kPage = Record("Form1", "TabSheet1", "Lottotipp", "");
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSearch,
    ::testing::Values(
        SearchCase{"Exact", Join({kPage, Record("Form1", "CheckBox16", "X", "")}), true},
        SearchCase{"Trimmed", Join({kPage, Record(" Form1\t", "CheckBox16 \x01", "X", "")}), true},
        SearchCase{"CaseMatters", Join({kPage, Record("Form1", "checkbox16", "X", "")}), false},
        SearchCase{"OtherWindow", Join({kPage, Record("Form6", "CheckBox16", "X", "")}), false},
        SearchCase{"TenRecordsOn",
                   Join({kPage, Fillers(9), Record("Form1", "CheckBox16", "X", "")}), true},
        SearchCase{"ElevenRecordsOn",
                   Join({kPage, Fillers(10), Record("Form1", "CheckBox16", "X", "")}), false},
        SearchCase{"BeforeTheLastMatch", Join({Record("Form1", "CheckBox16", "X", ""), kPage}),
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageSwitch, ShortTranslationGivesEmptyCaptionAndHintAndNoCharset) {
    write("bezeich.txt", Join({Record("Form1", "TabSheet1", "Lottotipp", "Seite", "204"),
                               Record("Form1", "CheckBox16", "Samstag", "Hinweis", "204")}));
    write("bezeich.txt.en", {"Lotto lines", "The page"});
    main.Click("Englisch1");

    EXPECT_EQ(c("TabSheet1").caption, "Lotto lines");
    EXPECT_EQ(c("CheckBox16").caption, "");
    EXPECT_EQ(c("CheckBox16").hint, "");
    EXPECT_EQ(c("CheckBox16").charset, 1);
}

TEST_F(LanguageSwitch, CharacterSetsGoToControlsButNotToMenuItems) {
    write("bezeich.txt", Join({Record("Form1", "Englisch1", "Englisch", "", "204"),
                               Record("Form1", "CheckBox16", "Суббота", "", "204"),
                               Record("Form1", "CheckBox17", "Mittwoch", "", "x"),
                               Record("Form1", "CheckBox32", "Samstags", "", "300"),
                               Record("Form1", "Edit80", "", "Anzahl", "238")}));
    main.Click("Russisch1");

    EXPECT_EQ(c("Englisch1").charset, 1);
    EXPECT_EQ(c("Englisch1").caption, "Englisch");
    EXPECT_EQ(c("CheckBox16").charset, 204);
    EXPECT_EQ(c("CheckBox16").caption, "Суббота");
    EXPECT_EQ(c("CheckBox17").charset, 1);  // not a number: the set stays, the caption is taken
    EXPECT_EQ(c("CheckBox17").caption, "Mittwoch");
    EXPECT_EQ(c("CheckBox32").charset, 1);  // no character set: stays
    EXPECT_EQ(c("Edit80").charset, 238);
}

TEST_F(LanguageSwitch, AnEditFieldTakesTheHintButNeverTheCaption) {
    write("bezeich.txt", Record("Form1", "Edit80", "Zwölf", "Wie viele Reihen"));
    write("bezeich.txt.en", {"Twelve", "How many lines"});
    for (const char* item : {"Deutsch1", "Englisch1"}) {
        main.Click(item);
        EXPECT_EQ(c("Edit80").text, "12") << item;
        EXPECT_EQ(c("Edit80").caption, "") << item;
    }
    EXPECT_EQ(c("Edit80").hint, "How many lines");
}

TEST_F(LanguageSwitch, WithoutDescriptionFileEachItemStillMovesMarkAndSprache) {
    write("bezeich.txt.ru", {"Лото"});
    write("meldungen.txt.ru", {"Распределение"});
    for (const Language& language : kLanguages) {
        main.Click(language.menuItem);
        EXPECT_EQ(main.form.Sprache, language.number);
        expectOnlyChecked(language.menuItem);
    }
    EXPECT_EQ(c("TabSheet1").caption, "Lottotipp");
    EXPECT_EQ(main.form.Message(0), "Zahlenverteilung");

    main.Click("Russisch1");
    ASSERT_FALSE(main.FormClose());
    EXPECT_NE(home.readFile("settings.reg").find("\"Sprache\"=dword:00000005"), std::string::npos);
}

TEST_F(LanguageSwitch, AFileThatCannotBeReadStopsTheSwitchBeforeItsOwnSteps) {
    writeEnglish();
    main.Click("Englisch1");
    std::filesystem::create_directory(home.path("land/bezeich.txt.ru"));
    main.Click("Russisch1");

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("bezeich.txt.ru"), std::string::npos);
    EXPECT_EQ(c("TabSheet1").caption, "Lotto lines");
    EXPECT_EQ(main.form.Sprache, 1);
    expectOnlyChecked("Englisch1");

    // An unreadable message file: the captions before it stay applied.
    write("bezeich.txt.fr", {"", "", "Grilles"});
    std::filesystem::create_directory(home.path("land/meldungen.txt.fr"));
    main.Click("Franzsisch1");
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(c("TabSheet1").caption, "Grilles");
    EXPECT_EQ(main.form.Message(24), "Line");
    EXPECT_EQ(main.form.Sprache, 1);
}

TEST_F(LanguageSwitch, ReadsEachFileInItsOwnEncoding) {
    // German description in Windows-1252 with CR LF, Russian translation in UTF-16 LE, Russian
    // messages in Windows-1251 without a byte-order mark.
    home.writeFile("land/bezeich.txt",
                   "Form1\r\nCheckBox16\r\nSamstag Ziehungen\r\nSamstag z\xE4hlen\r\n0\r\n");
    std::string utf16 = "\xFF\xFE";
    for (char16_t unit : std::u16string(u"Суббота\rСчитать субботы\n")) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    home.writeFile("land/bezeich.txt.ru", utf16);
    home.writeFile("land/meldungen.txt.ru", "\xD0\xE0\xF1\xEF\xF0\xE5\xE4\xE5\xEB\xE5\xED\xE8\xE5");

    main.Click("Russisch1");
    EXPECT_EQ(c("CheckBox16").caption, "Суббота");
    EXPECT_EQ(c("CheckBox16").hint, "Считать субботы");
    EXPECT_EQ(main.form.Message(0), "Распределение");
    EXPECT_EQ(main.form.Message(24), "");  // a short message file leaves the list short

    main.Click("Deutsch1");
    EXPECT_EQ(c("CheckBox16").hint, "Samstag zählen");
}

TEST_F(LanguageSwitch, VisitsTheWindowsOfTheDeclarationsInCreationOrder) {
    const auto& declarations = WindowDeclarations();
    const auto windows = main.windows();
    ASSERT_EQ(windows.size(), declarations.size());
    for (std::size_t i = 0; i < declarations.size(); ++i)
        EXPECT_EQ(windows[i]->windowName(), declarations[i]->name);
    EXPECT_EQ(windows.front()->windowName(), "Form1");
}

TEST_F(LanguageSwitch, ReachesTheNumberSelectionDialogAfterTheMainWindow) {
    write("bezeich.txt", Join({Record("Form1", "TabSheet1", "Lottotipp", ""),
                               Record("Form6", "CheckBox1", "1", ""),
                               Record("Form6", "BitBtn3", "&Rechnen", "Neu berechnen")}));
    write("bezeich.txt.en", {"Lotto lines", "", "1", "", "&Calculate", "Calculate again"});
    main.Click("Englisch1");
    ControlStore& dialog = main.Form6.Current().controls;
    EXPECT_EQ(dialog["BitBtn3"].caption, "&Calculate");
    EXPECT_EQ(dialog["BitBtn3"].hint, "Calculate again");
    EXPECT_EQ(c("TabSheet1").caption, "Lotto lines");
}

std::string StoredLanguage(int number) {
    return "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\SOFTWARE\\Brisko\\Kugelfix]\n\"Sprache\"=dword:0000000" +
           std::to_string(number) + "\n";
}

TEST_F(LanguageSwitch, StartUpAppliesTheStoredLanguageAndNineAppliesNothing) {
    writeEnglish();
    home.writeFile("settings.reg", StoredLanguage(1));
    main.FormShow();
    EXPECT_EQ(c("TabSheet1").caption, "Lotto lines");
    expectOnlyChecked("Englisch1");

    test::FakePlatform otherPlatform;
    home.writeFile("settings.reg", StoredLanguage(9));
    MainForm other(otherPlatform, home.home(), home.settings());
    other.FormShow();
    EXPECT_EQ(other.form.Sprache, 9);
    EXPECT_EQ(other.form["TabSheet1"].caption, "Lottotipp");
    EXPECT_EQ(other.form.Message(24), "Tipp");
    for (const Language& language : kLanguages)
        EXPECT_FALSE(other.form[language.menuItem].checked);
}

TEST_F(LanguageSwitch, AnUnreadableFileAtStartUpIsShownAndStartUpGoesOn) {
    writeEnglish();
    std::filesystem::remove(home.path("land/bezeich.txt.en"));
    std::filesystem::create_directory(home.path("land/bezeich.txt.en"));
    home.writeFile("settings.reg", StoredLanguage(1));
    main.FormShow();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages[0].find("bezeich.txt.en"), std::string::npos);
    EXPECT_FALSE(c("Englisch1").checked);
    EXPECT_TRUE(main.form.sortieren);
}

// The language files hold no texts for date pickers; their hints follow the language all the same.
TEST(DatePickerHints, FollowTheLanguage) {
    test::FakePlatform platform;
    MainForm main(platform, test::DataDir(), "/nonexistent/settings.reg");
    main.Click("Englisch1");
    EXPECT_EQ(main.form["DateTimePicker1"].hint, "End of the period for statistics and checks");
    EXPECT_EQ(main.form["DateTimePicker2"].hint, "Start of the period for statistics and checks");
    EXPECT_EQ(main.form["WheelHistoryDate"].hint, "Start of the look back at the drawn numbers");
    main.Click("Deutsch1");
    EXPECT_EQ(main.form["DateTimePicker1"].hint,
              "Ende des Zeitraums für Statistiken und Prüfungen");
}

}  // namespace
}  // namespace zw
