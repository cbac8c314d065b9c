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
        {0, "58000000", 58e6},
        {0, "58.000.000", 58e6},
        {0, " 58 000 000 ", 58e6},
        {0, "12,5", 12.5},
        {0, "1.234,75", 1234.75},
        {0, "1.00.000", std::nullopt},
        {0, "12.5", std::nullopt},
        {0, "", std::nullopt},
        {0, "-5", std::nullopt},
        {0, "5,", std::nullopt},
        {0, "zehn", std::nullopt},
        {1, "58,000,000", 58e6},
        {1, "12.5", 12.5},
        {1, "12,5", std::nullopt},
        {5, "30.000.000", 30e6},
        {2, "20\u202F000\u202F000", 20e6},
        {2, "20\u00A0000,5", 20000.5},
        {2, "20.000.000", 20e6},
        {2, "20\u202F00", std::nullopt},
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
        {2, "45\u202F057\u202F474", "45\u202F057\u202F474", "1", "1\u202F234,50", "100", "99,99996",
         "0,0123", "50", "votre 1 grille", "vos 3 grilles"},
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

// The form of a word after a count, in the languages whose rules differ: French counts zero as
// one; Russian, Polish and Czech have a form for two to four, and Russian and Polish for 22 to 24
// as well (but not for 12 to 14).
TEST(LocalNumbers, PluralFormsFollowEachLanguagesRule) {
    test::FakePlatform platform;
    MainForm main(platform, test::DataDir(), "/nonexistent/settings.reg");
    TForm1& form = main.form;
    struct Case {
        int language;
        long long count;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "Ihre 0 Reihen"},       {0, 1, "Ihre 1 Reihe"},      {0, 21, "Ihre 21 Reihen"},
        {1, 0, "your 0 lines"},        {1, 1, "your 1 line"},       {1, 2, "your 2 lines"},
        {2, 0, "votre 0 grille"},      {2, 1, "votre 1 grille"},    {2, 2, "vos 2 grilles"},
        {5, 1, "ваш 1 ряд"},           {5, 3, "ваши 3 ряда"},       {5, 5, "ваши 5 рядов"},
        {5, 11, "ваши 11 рядов"},      {5, 12, "ваши 12 рядов"},    {5, 21, "ваш 21 ряд"},
        {5, 22, "ваши 22 ряда"},       {5, 111, "ваши 111 рядов"},  {8, 1, "twój 1 zakład"},
        {8, 4, "twoje 4 zakłady"},     {8, 5, "twoich 5 zakładów"}, {8, 13, "twoich 13 zakładów"},
        {8, 21, "twoich 21 zakładów"}, {8, 24, "twoje 24 zakłady"}, {7, 1, "vaše 1 řada"},
        {7, 2, "vaše 2 řady"},         {7, 4, "vaše 4 řady"},       {7, 5, "vašich 5 řad"},
        {7, 0, "vašich 0 řad"},        {7, 22, "vašich 22 řad"},
    };
    for (const Case& c : cases) {
        ApplyLanguageNumber(form, main.windows(), c.language);
        ASSERT_EQ(form.Sprache, c.language);
        EXPECT_EQ(CountText(form, c.count, "Ihre %1 Reihe", "Ihre %1 Reihen"), c.text)
            << c.language << " " << c.count;
    }
    // Asked for without a count, a plural with two forms says the one for many.
    ApplyLanguageNumber(form, main.windows(), 7);
    EXPECT_EQ(StatusText(form, "Ihre %1 Reihen"), "vašich %1 řad");
}

}  // namespace
}  // namespace zw
