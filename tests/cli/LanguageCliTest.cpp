#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "cli/App.h"
#include "support/CliRun.h"
#include "support/TestHome.h"
#include "ui/DescriptionFile.h"

namespace zw {
namespace {

using Result = test::CliRun;

class LanguageCli : public ::testing::Test {
protected:
    test::TestHome home;

    Result run(std::vector<std::string> args) { return test::RunCliIn(home, std::move(args)); }
};

TEST_F(LanguageCli, ChoosesALanguageAndPrintsTheMessageLines) {
    std::filesystem::create_directories(home.path("land"));
    home.writeFile("land/bezeich.txt",
                   LanguageFileBytes({"Form1", "TabSheet1", "Lottotipp", "", "0"}));
    std::vector<std::string> english(56, "x");
    english[24] = "Line";
    home.writeFile("land/meldungen.txt.en", LanguageFileBytes(english));

    auto r = run({"--json", "--save", "language", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["messageLines"].size(), 56u);
    EXPECT_EQ(json["messageLines"][24], "Line");
    EXPECT_NE(home.readFile("settings.reg").find("\"Sprache\"=dword:00000001"), std::string::npos);

    // The next start applies the stored language again.
    r = run({"messages"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("24\tLine\n"), std::string::npos);
}

TEST_F(LanguageCli, ANumberOutsideTheMenuIsAUsageError) {
    for (const char* bad : {"9", "-1", "en", ""})
        EXPECT_EQ(run({"language", bad}).status, 2) << bad;
    EXPECT_EQ(run({"language"}).status, 2);
}

TEST_F(LanguageCli, AnUnreadableFileEndsWithStatusOne) {
    home.writeDraws(std::vector<test::MadeUpDraw>{});  // no word about a missing database
    std::filesystem::create_directories(home.path("land/bezeich.txt"));
    const auto r = run({"--json", "language", "5"});
    EXPECT_EQ(r.status, 1);
    // Start-up applies the stored language (German) first and shows the same error.
    const auto messages = nlohmann::json::parse(r.out)["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].get<std::string>().find("bezeich.txt"), std::string::npos);
}

}  // namespace
}  // namespace zw
