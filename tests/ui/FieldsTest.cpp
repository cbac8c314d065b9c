#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

TEST(TipFields, ChangeRuleKeepsPlainNumbersFromOneTo59) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"},  {"007", "7"}, {"59", "59"}, {"0", ""},   {"60", ""},
        {"-5", ""},  {"12a", ""},  {"", ""},     {"  3", "3"}, {"3 ", ""}};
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
