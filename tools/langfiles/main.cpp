// ziehwerk-langfiles: writes the language files the program ships (data/land) from the control
// declarations and one translation file per language (translations/<code>.json):
//
//   { "language": "English",
//     "texts": { "<German caption or hint>": "<translation>", ... },
//     "messages": [ 56 message lines ] }
//
// The description file bezeich.txt lists every control with a caption or hint; the translation
// file of each language gives its caption and hint in the same record order; the message files
// hold the 56 message lines (German from the program's own lines). German needs no translation
// file: the description file is German. A German text without a translation is written in German
// and reported, so the records never shift; texts without letters are never translated.
//
//   ziehwerk-langfiles [--check] TRANSLATIONS_DIR LAND_DIR
//
// --check writes nothing and fails when a file is out of date or a text untranslated.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "draws/TextConvert.h"
#include "form/MessageLines.h"
#include "ui/ApplicationWindows.h"
#include "ui/DescriptionFile.h"
#include "ui/Localisation.h"

namespace fs = std::filesystem;
using namespace zw;

namespace {

struct Result {
    bool outOfDate = false;
    bool untranslated = false;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeOrCheck(const fs::path& path, const std::string& bytes, bool check, Result& result) {
    const bool same = fs::exists(path) && readFile(path) == bytes;
    if (same)
        return;
    if (check) {
        std::cerr << "out of date: " << path.string() << '\n';
        result.outOfDate = true;
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    std::cout << "wrote " << path.string() << '\n';
}

class Translation {
public:
    Translation(std::string code, const nlohmann::json& source) : m_code(std::move(code)) {
        for (const auto& [german, translated] : source.at("texts").items())
            m_texts[std::string(TrimBlanks(german))] = translated.get<std::string>();
        for (const auto& line : source.at("messages"))
            m_messages.push_back(line.get<std::string>());
        if (m_messages.size() != MessageLines::kCount)
            throw std::runtime_error(m_code + ".json: " + std::to_string(m_messages.size()) +
                                     " message lines instead of " +
                                     std::to_string(MessageLines::kCount));
    }

    std::string text(const std::string& german, Result& result) {
        const std::string key(TrimBlanks(german));
        if (key.empty())
            return {};
        // Glyphs and numbers ("◀", "…", "12") read the same in every language.
        if (std::none_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c); }))
            return german;
        m_used.insert(key);
        const auto it = m_texts.find(key);
        if (it != m_texts.end())
            return it->second;
        if (m_missing.insert(key).second) {
            std::cerr << m_code << ": untranslated: " << nlohmann::json(key).dump() << '\n';
            result.untranslated = true;
        }
        return german;
    }

    void reportUnused() const {
        for (const auto& [german, translated] : m_texts)
            if (!m_used.count(german))
                std::cerr << m_code << ": not used any more: " << nlohmann::json(german).dump()
                          << '\n';
    }

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::string m_code;
    std::map<std::string, std::string> m_texts;
    std::vector<std::string> m_messages;
    std::set<std::string> m_used;
    std::set<std::string> m_missing;
};

int run(bool check, const fs::path& sources, const fs::path& land) {
    Result result;
    const auto records = DescriptionRecords(WindowDeclarations());
    writeOrCheck(land / "bezeich.txt", LanguageFileBytes(DescriptionLines(records)), check, result);
    writeOrCheck(land / "meldungen.txt.de", LanguageFileBytes(MessageLines::defaults()), check,
                 result);
    for (const Language& language : kLanguages) {
        const std::string code = language.code;
        if (code == "de")
            continue;
        const fs::path sourcePath = sources / (code + ".json");
        Translation translation(code, nlohmann::json::parse(readFile(sourcePath)));
        std::vector<std::string> lines;
        for (const DescriptionRecord& record : records) {
            lines.push_back(translation.text(record.caption, result));
            lines.push_back(translation.text(record.hint, result));
        }
        translation.reportUnused();
        writeOrCheck(land / ("bezeich.txt." + code), LanguageFileBytes(lines), check, result);
        writeOrCheck(land / ("meldungen.txt." + code), LanguageFileBytes(translation.messages()),
                     check, result);
    }
    std::cout << records.size() << " records\n";
    return result.outOfDate || (check && result.untranslated) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check)
        args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: ziehwerk-langfiles [--check] TRANSLATIONS_DIR LAND_DIR\n";
        return 2;
    }
    try {
        return run(check, args[0], args[1]);
    } catch (const std::exception& e) {
        std::cerr << "ziehwerk-langfiles: " << e.what() << '\n';
        return 2;
    }
}
