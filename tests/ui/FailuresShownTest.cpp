#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

TEST(Run, EveryFailureIsShownAndTheProgramGoesOn) {
    test::FakePlatform platform;
    MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    EXPECT_FALSE(main.Run([] { throw std::logic_error("Tabelle zu klein"); }));
    EXPECT_FALSE(main.Run([] { throw std::bad_alloc(); }));
    EXPECT_FALSE(main.Run([] { std::vector<int>().at(3); }));
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_NE(platform.messages[0].find("Tabelle zu klein"), std::string::npos);
    EXPECT_NE(platform.messages[1].find("Arbeitsspeicher"), std::string::npos);
    EXPECT_TRUE(main.lastRunFailed());
    EXPECT_TRUE(main.Run([] {}));
    EXPECT_FALSE(main.lastRunFailed());
}

struct Closing {
    test::TestHome home;
    test::FakePlatform platform;
    std::unique_ptr<MainForm> main;

    explicit Closing(const std::string& settingsPath) {
        home.writeDraws(std::vector<test::MadeUpDraw>{});
        main = std::make_unique<MainForm>(platform, home.home(), settingsPath);
        StartupOptions options;
        options.runUpdate = false;
        main->FormShow({}, options);
    }
};

TEST(CloseQuery, SettingsThatCannotBeWrittenAreShownWithTheChoiceToStay) {
    for (const bool closeAnyway : {true, false}) {
        test::TestHome elsewhere;
        // A folder where the settings file should be cannot be replaced by a file.
        const std::string path = elsewhere.path("settings.reg");
        std::filesystem::create_directory(path);
        Closing c(path);
        c.platform.yesNoAnswers = {closeAnyway};
        EXPECT_EQ(c.main->CloseQuery(), closeAnyway);
        ASSERT_EQ(c.platform.questions.size(), 1u);
        const std::string& text = c.platform.questions[0].text;
        EXPECT_EQ(text.rfind("Die Einstellungen konnten nicht gespeichert werden:", 0), 0u) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;  // the reason names the file
    }
}

TEST(CloseQuery, SavedSettingsCloseWithoutAQuestion) {
    test::TestHome elsewhere;
    Closing c(elsewhere.settings());
    EXPECT_TRUE(c.main->CloseQuery());
    EXPECT_TRUE(c.platform.questions.empty());
    EXPECT_TRUE(std::filesystem::exists(elsewhere.settings()));
}

}  // namespace
}  // namespace zw
