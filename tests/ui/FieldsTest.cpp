#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

TEST(TipFields, ChangeRuleKeepsPlainNumbersFromOneTo59) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"}, {"007", "7"}, {"59", "59"}, {"0", ""},    {"60", ""},
        {"-5", ""}, {"12a", ""},  {"", ""},     {"  3", "3"}, {"3 ", ""}};
    for (const auto& [typed, shown] : cases) {
        main.TextChanged("Edit43", typed);
        EXPECT_EQ(main.form.Edit(43).text, shown) << typed;
    }
}

TEST(TipFields, ANumberTheRowHoldsAlreadyIsEmptiedWhenTheFieldIsLeft) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    main.TextChanged("Edit1", "12");
    main.FieldExit("Edit1");
    // Typed digit by digit: "1" is no repetition while it may still become 12 or 17.
    main.TextChanged("Edit2", "1");
    main.TextChanged("Edit2", "12");
    EXPECT_EQ(main.form.Edit(2).text, "12");
    main.FieldExit("Edit2");
    EXPECT_EQ(main.form.Edit(2).text, "");
    EXPECT_EQ(main.form.Edit(1).text, "12");
    EXPECT_EQ(main.form.StatusBar1[1],
              "Die 12 steht schon in der 1. Reihe; das Feld wurde geleert.");
    // The same number in another row is no repetition.
    main.form.StatusBar1[1].clear();
    main.TextChanged("Edit7", "12");
    main.FieldExit("Edit7");
    EXPECT_EQ(main.form.Edit(7).text, "12");
    EXPECT_EQ(main.form.StatusBar1[1], "");
}

TEST(SpinFields, TypedValuesAreClampedToTheRange) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    main.TextChanged("Edit42", "9");
    EXPECT_EQ(main.form.Pos(6), 6);
    EXPECT_EQ(main.form["Edit42"].text, "6");
    main.TextChanged("Edit42", "abc");
    EXPECT_EQ(main.form.Pos(6), 6);
    EXPECT_EQ(main.form["Edit42"].text, "6");
    main.TextChanged("Edit55", "1");
    main.SpinStep("UpDown7", 1);
    EXPECT_EQ(main.form.LaufMax, 2000);
}

}  // namespace
}  // namespace zw

namespace zw {
namespace {

TEST(Links, OpenTheirCaptionOrThePartnerAddress) {
    test::TestHome home;
    home.writeFile("Ziehwerk.pdf", "%PDF-1.4\n");
    test::FakePlatform platform;
    MainForm main(platform, home.home(), "/nonexistent/settings.reg");
    main.Click("Label54");
    main.Click("Label4");  // its caption names the partner
    main.Click("Label44");
    main.Click("Dokumentationanzeigen1");
    ASSERT_EQ(platform.opened.size(), 4u);
    EXPECT_EQ(platform.opened[0], main.form["Label54"].caption);
    EXPECT_EQ(platform.opened[1], main.links.partnerPage);
    EXPECT_EQ(platform.opened[2], main.links.programPage);
    EXPECT_EQ(platform.opened[3], home.path("Ziehwerk.pdf"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST(Links, OnlyWebAddressesFromCaptionsAndSettingsAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.national-lottery.co.uk", true},
        {"HTTP://example.org/a?b=c", true},
        {"file:///etc/passwd", false},
        {"smb://server/share", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"www.brisko.de", false},
        {"http:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        test::FakePlatform platform;
        MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
        main.form["Label52"].caption = address;  // as a language file may set it
        main.links.programPage = address;        // as the settings may set it
        main.links.partnerPage = address;
        main.Click("Label52");
        main.Click("Panel8");
        main.Click("Label4");
        EXPECT_EQ(platform.opened.size(), opens ? 3u : 0u) << address;
        EXPECT_EQ(platform.messages.size(), opens ? 0u : 3u) << address;
    }
}

TEST(Links, TheManualOpensOnlyThePdfInTheProgramDirectory) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    main.Click("Dokumentationanzeigen1");
    EXPECT_TRUE(platform.opened.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("/nonexistent/Ziehwerk.pdf"), std::string::npos);
}

TEST(Links, TheMenuLanguageChoosesTheManual) {
    struct Case {
        const char* language;
        bool englishShipped;
        const char* opened;
    };
    const Case cases[] = {
        {"Deutsch1", true, "Ziehwerk.pdf"},     {"Englisch1", true, "Ziehwerk.en.pdf"},
        {"Russisch1", true, "Ziehwerk.en.pdf"}, {"Niederlndisch1", true, "Ziehwerk.en.pdf"},
        {"Englisch1", false, "Ziehwerk.pdf"},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        home.writeFile("Ziehwerk.pdf", "%PDF-1.4\n");
        if (c.englishShipped)
            home.writeFile("Ziehwerk.en.pdf", "%PDF-1.4\n");
        test::FakePlatform platform;
        MainForm main(platform, home.home(), "/nonexistent/settings.reg");
        main.Click("Englisch1");  // the switch back must lead back to the German manual
        main.Click(c.language);
        main.Click("Dokumentationanzeigen1");
        ASSERT_EQ(platform.opened.size(), 1u) << c.language;
        EXPECT_EQ(platform.opened[0], home.path(c.opened)) << c.language;
    }
}

TEST(Menu, ShortcutsAndClose) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    EXPECT_EQ(main.form["Aktualisieren1"].decl->shortcut, "Ctrl+A");
    EXPECT_EQ(main.form["Berechnen1"].decl->shortcut, "Ctrl+R");
    EXPECT_EQ(main.form["Schlieen1"].caption, "S&chließen");
    main.Click("Schlieen1");
    EXPECT_TRUE(main.closeRequested);
}

}  // namespace
}  // namespace zw
