#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "draws/Plurals.h"
#include "draws/TextLines.h"
#include "platform/ErrorTexts.h"
#include "support/TestPaths.h"
#include "ui/Localisation.h"

// The shipped status text files: one per language of the menu, each naming the same texts and
// every error kind, with the same placeholders as the German text.
namespace zw {
namespace {

namespace fs = std::filesystem;

const std::string kData = test::DataDir();

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The names of the error kinds that have words (not "%1: %2" alone).
std::vector<std::string> ErrorKeys() {
    std::vector<std::string> keys;
    for (const ErrorTemplate& t : ErrorTemplates())
        if (NeedsTranslation(t))
            keys.push_back(t.name);
    return keys;
}

std::map<std::string, std::string> Entries(const std::string& code) {
    std::map<std::string, std::string> entries;
    std::string bytes = Bytes(kData + "land/status.txt." + code);
    if (bytes.rfind("\xEF\xBB\xBF", 0) != 0)
        bytes.insert(0, "\xEF\xBB\xBF");  // UTF-8 with or without the mark
    for (const std::string& line : SplitLines(DecodeText(bytes, CodePage::Windows1252))) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        EXPECT_NE(equals, std::string::npos) << code << ": " << line;
        if (equals != std::string::npos)
            entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    const std::regex placeholder("%[1-9]");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Which texts the sources show is found by tools/extract-texts (the test
// LanguageFiles.HaveEveryTextOfTheSources); here the files agree with each other.
TEST(ShippedStatusTexts, EveryLanguageTranslatesEveryTextWithItsPlaceholders) {
    const std::vector<std::string> texts = ErrorKeys();
    const auto german = Entries("de");
    for (const Language& language : kLanguages) {
        const auto entries = Entries(language.code);
        std::set<std::string> keys;
        for (const auto& [key, translation] : entries) {
            keys.insert(key);
            EXPECT_FALSE(translation.empty()) << language.code << ": " << key;
            // A plural's forms for two to four and for more ("…|…") each carry the placeholders.
            for (const PluralForm form : {PluralForm::Few, PluralForm::Many})
                EXPECT_EQ(Placeholders(std::string(PluralText(translation, form))),
                          Placeholders(GermanOfKey(key)))
                    << language.code << ": " << key;
        }
        // The same texts in every file, and every text the program asks for.
        std::set<std::string> germanKeys;
        for (const auto& entry : german)
            germanKeys.insert(entry.first);
        EXPECT_EQ(keys, germanKeys) << language.code;
        for (const std::string& text : texts)
            EXPECT_TRUE(keys.count(text)) << language.code << " lacks: " << text;
    }
}

// The service logs the English words of the table: the English file says the same.
TEST(ShippedStatusTexts, TheEnglishFileGivesTheErrorKindsTheirEnglishWords) {
    const auto english = Entries("en");
    for (const ErrorTemplate& t : ErrorTemplates()) {
        const auto it = english.find(t.name);
        if (it != english.end()) {
            EXPECT_EQ(it->second, t.english) << t.name;
        }
    }
}

}  // namespace
}  // namespace zw
