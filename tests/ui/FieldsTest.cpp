#include <gtest/gtest.h>

#include "support/FakePlatform.h"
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
    test::FakePlatform platform;
    MainForm main(platform, "/home/z/", "/nonexistent/settings.reg");
    main.Click("Label54");
    main.Click("Label4");  // its caption names the partner
    main.Click("Label44");
    main.Click("Dokumentationanzeigen1");
    ASSERT_EQ(platform.opened.size(), 4u);
    EXPECT_EQ(platform.opened[0], main.form["Label54"].caption);
    EXPECT_EQ(platform.opened[1], main.links.partnerPage);
    EXPECT_EQ(platform.opened[2], main.links.programPage);
    EXPECT_EQ(platform.opened[3], "/home/z/Ziehwerk.pdf");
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
