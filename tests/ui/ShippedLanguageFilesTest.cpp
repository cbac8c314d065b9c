#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "draws/TextLines.h"
#include "form/MessageLines.h"
#include "support/FakePlatform.h"
#include "support/TestPaths.h"
#include "ui/ApplicationWindows.h"
#include "ui/DescriptionFile.h"
#include "ui/Localisation.h"
#include "ui/MainForm.h"

// The language files in data/land must match the control declarations: a control added without
// regenerating them (ninja -C build langfiles) would shift every later record.
namespace zw {
namespace {

const std::string kLand = test::DataDir() + "land/";
constexpr const char* kRegenerate = "regenerate with: ninja -C build langfiles";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> Lines(const std::string& name) {
    return ReadTextLines(kLand + name, CodePage::Windows1252);
}

bool EndsWithBlank(const std::string& text) {
    return !text.empty() && text.back() == ' ';
}

TEST(ShippedLanguageFiles, DescriptionFileMatchesTheDeclarations) {
    const auto records = DescriptionRecords(WindowDeclarations());
    EXPECT_EQ(Bytes(kLand + "bezeich.txt"), LanguageFileBytes(DescriptionLines(records)))
        << kRegenerate;
}

TEST(ShippedLanguageFiles, TwoLinesPerRecordAndTheWebAddressesKept) {
    const auto records = DescriptionRecords(WindowDeclarations());
    for (const Language& language : kLanguages) {
        const std::string code = language.code;
        if (code == "de")
            continue;  // the description file is German
        const std::string name = "bezeich.txt." + code;
        ASSERT_TRUE(std::filesystem::exists(kLand + name)) << name;
        EXPECT_EQ(Bytes(kLand + name).rfind("\xEF\xBB\xBF", 0), 0u) << name;
        const auto lines = Lines(name);
        ASSERT_EQ(lines.size(), 2 * records.size()) << name << ": " << kRegenerate;
        for (std::size_t r = 0; r < records.size(); ++r) {
            // A link label opens its caption.
            if (records[r].caption.rfind("http", 0) == 0) {
                EXPECT_EQ(lines[2 * r], records[r].caption) << name;
            }
            EXPECT_EQ(lines[2 * r].empty(), records[r].caption.empty()) << name << " " << r;
            EXPECT_EQ(lines[2 * r + 1].empty(), records[r].hint.empty()) << name << " " << r;
        }
    }
}

TEST(ShippedLanguageFiles, EveryMessageFileHas56LinesInTheirPlaces) {
    const auto german = MessageLines::defaults();
    EXPECT_EQ(Lines("meldungen.txt.de"), german);
    for (const Language& language : kLanguages) {
        const std::string name = std::string("meldungen.txt.") + language.code;
        EXPECT_EQ(Bytes(kLand + name).rfind("\xEF\xBB\xBF", 0), 0u) << name;
        const auto lines = Lines(name);
        ASSERT_EQ(lines.size(), 56u) << name;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            // Unused lines stay empty; a trailing blank separates the text appended to it.
            EXPECT_EQ(lines[n].empty(), german[n].empty()) << name << " line " << n;
            EXPECT_EQ(EndsWithBlank(lines[n]), EndsWithBlank(german[n])) << name << " line " << n;
        }
    }
}

TEST(ShippedLanguageFiles, EveryLanguageAppliesAndGermanRestoresTheWindow) {
    test::FakePlatform platform;
    MainForm main(platform, test::DataDir(), "/nonexistent/settings.reg");
    for (const Language& language : kLanguages) {
        main.Click(language.menuItem);
        EXPECT_EQ(main.form.Sprache, language.number);
        if (language.number != 0) {
            EXPECT_NE(main.form["TabSheet1"].caption, "Lottotipp") << language.code;
        }
    }
    EXPECT_TRUE(platform.messages.empty());

    main.Click("Deutsch1");
    for (const Control& control : main.form.controls.all()) {
        EXPECT_EQ(control.caption, control.decl->caption) << control.name();
        EXPECT_EQ(control.hint, control.decl->hint) << control.name();
    }
    EXPECT_EQ(main.form.Memo2.all(), MessageLines::defaults());
}

}  // namespace
}  // namespace zw
