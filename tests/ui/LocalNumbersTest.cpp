// Numbers as the chosen language writes and reads them.
#include <gtest/gtest.h>

#include "form/StatusTexts.h"
#include "support/FakePlatform.h"
#include "support/TestPaths.h"
#include "ui/LanguageSwitch.h"
#include "ui/MainForm.h"
#include "ui/Words.h"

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
        EXPECT_EQ(Words(form).ParseNumber(c.typed), c.read) << c.language << " " << c.typed;
    }
    form.Sprache = 0;
    EXPECT_EQ(Words(form).Fixed(94.5, 1), "94,5");
    EXPECT_EQ(Words(form).Whole(2388046122.0), "2.388.046.122");
    EXPECT_EQ(Words(form).Significant(4.44e-8), "0,0000000444");
    form.Sprache = 1;
    EXPECT_EQ(Words(form).Fixed(94.5, 1), "94.5");
    EXPECT_EQ(Words(form).Whole(999.0), "999");
    EXPECT_EQ(Words(form).Whole(1000.0), "1,000");
    EXPECT_EQ(Words(form).Significant(12.0), "12.0");
}

// Counts, odds and shares as a German, an English and a French player reads them, with the
// shipped language files: grouped thousands, no digits that say nothing, never "100 %" for less
// than the whole, and the sentence agreeing with its count.
TEST(LocalNumbers, FormatsAndPluralsInThreeLanguages) {
    test::FakePlatform platform;
    MainForm main(platform, test::DataDir(), "/nonexistent/settings.reg");
    TForm1& form = main.form;
    struct Case {
        int language;
        std::string whole, ratio, unitRatio, fixed, full, almost, small, half;
        std::string one, many;
    };
    const std::vector<Case> cases = {
        {0, "45.057.474", "45.057.474", "1", "1.234,50", "100", "99,99996", "0,0123", "50",
         "Ihre 1 Reihe", "Ihre 3 Reihen"},
        {1, "45,057,474", "45,057,474", "1", "1,234.50", "100", "99.99996", "0.0123", "50",
         "your 1 line", "your 3 lines"},
        {2, "45.057.474", "45.057.474", "1", "1.234,50", "100", "99,99996", "0,0123", "50",
         "votre 1 grille", "vos 3 grilles"},
    };
    for (const Case& c : cases) {
        ApplyLanguageNumber(form, main.windows(), c.language);
        ASSERT_EQ(form.Sprache, c.language);
        EXPECT_EQ(Words(form).Whole(45057474), c.whole) << c.language;
        EXPECT_EQ(Words(form).Ratio(45057474.2), c.ratio) << c.language;
        EXPECT_EQ(Words(form).Ratio(1.0000001), c.unitRatio) << c.language;
        EXPECT_EQ(Words(form).Fixed(1234.5, 2), c.fixed) << c.language;
        EXPECT_EQ(Words(form).Percent(1.0), c.full) << c.language;
        EXPECT_EQ(Words(form).Percent(0.9999996), c.almost) << c.language;
        EXPECT_EQ(Words(form).Percent(0.000123), c.small) << c.language;
        EXPECT_EQ(Words(form).Percent(0.5), c.half) << c.language;
        EXPECT_EQ(CountText(form, 1, "Ihre %1 Reihe", "Ihre %1 Reihen"), c.one) << c.language;
        EXPECT_EQ(CountText(form, 3, "Ihre %1 Reihe", "Ihre %1 Reihen"), c.many) << c.language;
    }
}

}  // namespace
}  // namespace zw
