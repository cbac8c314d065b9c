#include <gtest/gtest.h>

#include "form/Form1Declaration.h"
#include "generator/LuckyNumber.h"
#include "support/FakePlatform.h"

namespace zw {
namespace {

struct LuckyNumber : ::testing::Test {
    test::FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
};

TEST_F(LuckyNumber, AsksWithItsTextsAndSetsTheState) {
    form.RandSeed = 0;
    platform.inputAnswers.push_back("4711");
    SpeedButton13Click(form);
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].caption, "Ihre Glückszahl (1-99999999)?");
    EXPECT_EQ(platform.inputs[0].text, "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!");
    EXPECT_EQ(form.RandSeed, 4711u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LuckyNumber, CancelTakesTheSuggestion) {
    form.RandSeed = 0;  // the suggestion is random(99999) from state 0: 0
    platform.inputAnswers.push_back(std::nullopt);
    SpeedButton13Click(form);
    EXPECT_EQ(form.RandSeed, 0u);

    form.RandSeed = 1;  // next state 134775814: 134775814 * 99999 >> 32 = 3137
    platform.inputAnswers.push_back(std::nullopt);
    SpeedButton13Click(form);
    EXPECT_EQ(form.RandSeed, 3137u);
}

TEST_F(LuckyNumber, TakesAnyWholeNumberAndRejectsTheRest) {
    const std::pair<const char*, std::uint32_t> taken[] = {
        {"0", 0u}, {"-1", 0xFFFFFFFFu}, {"123456789", 123456789u}, {" 42", 42u}};
    for (const auto& [text, state] : taken) {
        platform.inputAnswers.push_back(text);
        SpeedButton13Click(form);
        EXPECT_EQ(form.RandSeed, state) << text;
    }
    for (const char* bad : {"", "12a", "4 ", "99999999999"}) {
        form.RandSeed = 0;
        platform.inputAnswers.push_back(bad);
        SpeedButton13Click(form);
        EXPECT_EQ(form.RandSeed, 1u) << bad;  // advanced once by the suggestion only
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back(), "Fehler bei Eingabe der Zufallszahl");
    }
}

}  // namespace
}  // namespace zw
