#include <gtest/gtest.h>

#include "draws/IoError.h"
#include "generator/Form6Fixture.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::Form6Fixture;

std::string lines(const std::vector<std::pair<int, std::string>>& filled, int count = 59) {
    std::vector<std::string> text(static_cast<std::size_t>(count));
    for (const auto& [line, content] : filled)
        text[static_cast<std::size_t>(line - 1)] = content;
    std::string out;
    for (const std::string& line : text)
        out += line + "\r\n";
    return out;
}

TEST(Form6ListFile, SavesTheWeightsOfTickedBoxesAndEmptyLinesForClearOnes) {
    Form6Fixture f;
    test::TestHome home;
    f.dialog.ClearAll();
    f.dialog.SetWeight(3, "1");
    f.dialog.SetTicked(3, true);  // weight 2
    f.dialog.SetTicked(40, true);
    f.dialog.SetWeight(40, "");  // ticked without a weight
    f.platform.fileAnswers.push_back(home.path("liste.wkz"));

    f.dialog.SpeedButton1Click();

    EXPECT_EQ(home.readFile("liste.wkz"), lines({{3, "2"}, {40, "1"}}));
    EXPECT_EQ(f.dialog.Weight(40), "1");
    ASSERT_EQ(f.platform.fileDialogs.size(), 1u);
    EXPECT_EQ(f.platform.fileDialogs[0].defaultExtension, "wkz");
    EXPECT_EQ(f.platform.fileDialogs[0].filter, "Werteliste (*.wkz)");
    EXPECT_EQ(f.platform.fileDialogs[0].proposedName, "20251209.wkz");  // today: 09.12.2025
}

TEST(Form6ListFile, LoadTicksNonEmptyLinesWithTheirTextAndClearsTheRest) {
    Form6Fixture f;
    test::TestHome home;
    f.dialog.ClearAll();  // every weight "0"
    home.writeFile("alt.wkz", lines({{1, "7"}, {5, "abc"}, {49, "3"}}, 49));
    f.platform.fileAnswers.push_back(home.path("alt.wkz"));

    f.dialog.SpeedButton2Click();

    EXPECT_TRUE(f.dialog.Ticked(1));
    EXPECT_EQ(f.dialog.Weight(1), "7");
    EXPECT_TRUE(f.dialog.Ticked(5));
    EXPECT_EQ(f.dialog.Weight(5), "abc");  // taken unchanged
    EXPECT_TRUE(f.dialog.Ticked(49));
    for (int n : {2, 48, 50, 55, 59}) {
        EXPECT_FALSE(f.dialog.Ticked(n)) << n;
        EXPECT_EQ(f.dialog.Weight(n), "1") << n;
    }
    EXPECT_EQ(f.platform.fileDialogs.at(0).proposedName, "20251209.wkz");
}

TEST(Form6ListFile, SavedListLoadsBackTheSameTicksAndWeights) {
    Form6Fixture f;
    test::TestHome home;
    for (int n = 1; n <= 59; ++n)
        f.dialog.SetWeight(n, std::to_string(n % 5));
    f.dialog.SetTicked(10, false);
    f.platform.fileAnswers.push_back(home.path("rund.wkz"));
    f.dialog.SpeedButton1Click();

    Form6Fixture g;
    g.platform.fileAnswers.push_back(home.path("rund.wkz"));
    g.dialog.SpeedButton2Click();
    for (int n = 1; n <= 59; ++n) {
        EXPECT_EQ(g.dialog.Ticked(n), f.dialog.Ticked(n)) << n;
        if (f.dialog.Ticked(n)) {
            EXPECT_EQ(g.dialog.Weight(n), f.dialog.Weight(n)) << n;
        }
    }
}

TEST(Form6ListFile, LineEndsOtherThanCrLfAreReadToo) {
    Form6Fixture f;
    test::TestHome home;
    home.writeFile("lf.wkz", "4\n\n2\r5\r\n");
    f.platform.fileAnswers.push_back(home.path("lf.wkz"));
    f.dialog.SpeedButton2Click();
    EXPECT_EQ(f.dialog.Weight(1), "4");
    EXPECT_FALSE(f.dialog.Ticked(2));
    EXPECT_EQ(f.dialog.Weight(3), "2");
    EXPECT_EQ(f.dialog.Weight(4), "5");
    EXPECT_FALSE(f.dialog.Ticked(5));
}

TEST(Form6ListFile, CancelledDialogsChangeNothing) {
    Form6Fixture f;
    f.dialog.SpeedButton1Click();
    f.dialog.SpeedButton2Click();
    EXPECT_EQ(f.platform.fileDialogs.size(), 2u);
    for (int n = 1; n <= 59; ++n) {
        EXPECT_TRUE(f.dialog.Ticked(n));
        EXPECT_EQ(f.dialog.Weight(n), "");
    }
}

TEST(Form6ListFile, UnreadableOrUnwritableFilesAreAnIoErrorAndKeepTheOldFile) {
    Form6Fixture f;
    test::TestHome home;
    f.platform.fileAnswers.push_back(home.path("fehlt.wkz"));
    EXPECT_THROW(f.dialog.SpeedButton2Click(), IoError);
    EXPECT_TRUE(f.dialog.Ticked(1));

    f.platform.fileAnswers.push_back(home.path("kein/ordner/liste.wkz"));
    EXPECT_THROW(f.dialog.SpeedButton1Click(), IoError);

    // A directory cannot be replaced by the list: the directory stays as it was.
    std::filesystem::create_directory(home.path("ordner.wkz"));
    f.platform.fileAnswers.push_back(home.path("ordner.wkz"));
    EXPECT_THROW(f.dialog.SpeedButton1Click(), IoError);
    EXPECT_TRUE(std::filesystem::is_directory(home.path("ordner.wkz")));
    EXPECT_FALSE(std::filesystem::exists(home.path("ordner.wkz.tmp")));
}

}  // namespace
}  // namespace zw
