#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "draws/StatusTextTable.h"
#include "platform/ErrorTexts.h"
#include "support/TestPaths.h"
#include "ui/Localisation.h"

// One line per error kind and language, written out in full beside this test
// (error-words/<code>.txt): a kind that borrows another kind's words, a translation that lands
// under the wrong name or a placeholder that goes missing changes a line. Every language comes
// through its shipped status text file; the German one says the program's own words.
// ZIEHWERK_WRITE_GOLDEN=1 writes the files anew after a deliberate change; read the diff.
namespace zw {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(test::SourceDir()) / "tests/ui/error-words";

// Values that show where each placeholder went.
ErrorValue Sample(ErrorKind kind) {
    return ErrorValue(kind, {"‹1›", "‹2›", "‹3›", "‹4›", "‹5›"});
}

std::string OneLine(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "\\n");
    return text;
}

std::map<std::string, std::string> WordsOfEveryKind(const Language& language) {
    const StatusTextTable table = StatusTextTable::Read(
        test::DataDir() + "land/status.txt." + language.code, language.number);
    const auto find = [&table](const std::string& key) { return table.find(key); };
    std::map<std::string, std::string> words;
    for (const ErrorTemplate& t : ErrorTemplates()) {
        const ErrorValue error = Sample(t.kind);
        words[t.name] = OneLine(ErrorWords(error, find));
        // The German file says what the program says without it.
        if (language.number == 0) {
            EXPECT_EQ(words[t.name], OneLine(GermanWords(error))) << t.name;
        }
    }
    return words;
}

std::map<std::string, std::string> Golden(const Language& language) {
    std::map<std::string, std::string> golden;
    std::ifstream in(kGoldenDir / (std::string(language.code) + ".txt"));
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        if (!line.empty() && line.front() != '#' && colon != std::string::npos)
            golden[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return golden;
}

void Write(const Language& language, const std::map<std::string, std::string>& words) {
    fs::create_directories(kGoldenDir);
    std::ofstream out(kGoldenDir / (std::string(language.code) + ".txt"), std::ios::binary);
    out << "# The words of every error kind in " << language.ownName
        << ", with ‹n› for the n-th value (tests/ui/ErrorWordsGoldenTest.cpp).\n";
    for (const auto& [name, text] : words)
        out << name << ": " << text << "\n";
}

TEST(ErrorWordsGolden, EveryKindSaysItsOwnWordsInEveryLanguage) {
    const bool write = std::getenv("ZIEHWERK_WRITE_GOLDEN") != nullptr;
    for (const Language& language : kLanguages) {
        const auto words = WordsOfEveryKind(language);
        if (write) {
            Write(language, words);
            continue;
        }
        const auto golden = Golden(language);
        for (const auto& [name, text] : words) {
            const auto it = golden.find(name);
            if (it == golden.end())
                ADD_FAILURE() << language.code << ": no golden line for " << name << ": " << text;
            else
                EXPECT_EQ(text, it->second) << language.code << ": " << name;
        }
        for (const auto& [name, text] : golden)
            EXPECT_TRUE(words.count(name)) << language.code << ": no kind " << name;
    }
}

}  // namespace
}  // namespace zw
