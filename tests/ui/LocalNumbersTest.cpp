// Numbers as the chosen language writes and reads them.
#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "ui/LocalNumbers.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

TEST(LocalNumbers, WrittenAndReadWithTheLanguagesSeparators) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    TForm1& form = main.form;
    struct Case {
        int language;
        const char* typed;
        std::optional<double> read;
    };
    const std::vector<Case> cases = {
        {0, "58000000", 58e6},     {0, "58.000.000", 58e6},   {0, " 58 000 000 ", 58e6},
        {0, "12,5", 12.5},         {0, "1.234,75", 1234.75},  {0, "1.00.000", std::nullopt},
        {0, "12.5", std::nullopt}, {0, "", std::nullopt},     {0, "-5", std::nullopt},
        {0, "5,", std::nullopt},   {0, "zehn", std::nullopt}, {1, "58,000,000", 58e6},
        {1, "12.5", 12.5},         {1, "12,5", std::nullopt}, {5, "30.000.000", 30e6},
    };
    for (const Case& c : cases) {
        form.Sprache = c.language;
        EXPECT_EQ(ParseLocalNumber(form, c.typed), c.read) << c.language << " " << c.typed;
    }
    form.Sprache = 0;
    EXPECT_EQ(LocalFixed(form, 94.5, 1), "94,5");
    EXPECT_EQ(LocalWhole(form, 2388046122.0), "2.388.046.122");
    EXPECT_EQ(LocalSignificant(form, 4.44e-8), "0,0000000444");
    form.Sprache = 1;
    EXPECT_EQ(LocalFixed(form, 94.5, 1), "94.5");
    EXPECT_EQ(LocalWhole(form, 999.0), "999");
    EXPECT_EQ(LocalWhole(form, 1000.0), "1,000");
    EXPECT_EQ(LocalSignificant(form, 12.0), "12.0");
}

}  // namespace
}  // namespace zw
