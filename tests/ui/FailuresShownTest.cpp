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

TEST(StatusPanels, EachStepReplacesThePanelsItOwnsAsItStarts) {
    test::TestHome home;
    home.writeDraws(std::vector<test::MadeUpDraw>{{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    test::FakePlatform platform;
    MainForm main(platform, home.home(), home.settings());
    StartupOptions options;
    options.runUpdate = false;
    main.FormShow({}, options);
    const auto earlier = [&] {
        main.form.StatusBar1 = {"Ziehung vom 12.12.2026", "36 neue Ziehungen, 0 schon vorhanden"};
        platform.messages.clear();
    };

    // A failed import: its error box, and nothing of the earlier update beside it.
    earlier();
    platform.fileAnswers.push_back(home.path("missing.csv"));
    main.Click("Ziehungenimportieren1");
    EXPECT_FALSE(platform.messages.empty());
    EXPECT_NE(main.form.StatusBar1[1], "36 neue Ziehungen, 0 schon vorhanden");
    EXPECT_NE(main.form.StatusBar1[0], "Ziehung vom 12.12.2026");

    // A step that fails with a message box leaves its own panel empty, the transfer status alone.
    earlier();
    for (int field : {1, 2, 3})
        main.TextChanged("Edit" + std::to_string(field), std::to_string(field));
    main.Click("BitBtn7");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(main.form.StatusBar1[1], "");
    EXPECT_EQ(main.form.StatusBar1[0], "Ziehung vom 12.12.2026");

    // A row lock is no step: the texts stay.
    earlier();
    main.Click("Label28");
    EXPECT_EQ(main.form.StatusBar1[1], "36 neue Ziehungen, 0 schon vorhanden");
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
