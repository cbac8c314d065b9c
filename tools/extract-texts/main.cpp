// ziehwerk-extract-texts: lists every text the program shows in the chosen language, from the
// code itself, and checks that every language file has it:
//
//   error   the name of every error kind with words (land/status.txt.<code>, by name)
//   status  every other German text of the sources (land/status.txt.<code>, by its German text):
//           whatever way it takes to the screen (a named constant, a parameter, a helper that
//           builds a sentence), it is a literal somewhere in src/
//   message the numbered message lines (land/meldungen.txt.<code>)
//   control the captions and hints the description file carries (land/bezeich.txt; the language
//           files of the controls are checked by ziehwerk-langfiles); a control text it does not
//           carry (a date picker's hint) is a status text
//
// A German text is a literal with a German word or letter in it. Literals that look German but
// are never shown in a chosen language (file names, settings names, proper names) are listed,
// each with its reason, in the file of exceptions.
//
//   ziehwerk-extract-texts [--list] SRC_DIR LAND_DIR EXCEPTIONS_FILE
//
// Fails, naming file and line, when a language file lacks a text, a translation drops or adds a
// placeholder, or an exception names a text the sources no longer hold.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceLiterals.h"
#include "draws/Plurals.h"
#include "form/MessageLines.h"
#include "platform/ErrorTexts.h"
#include "ui/ApplicationWindows.h"
#include "ui/DescriptionFile.h"
#include "ui/Localisation.h"

namespace fs = std::filesystem;
using namespace zw;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> result;
    std::istringstream in(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(line);
    }
    return result;
}

// "a\nb" as it is written in the file of exceptions and in reports.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

// Words that only German texts have (English ones share none of them).
const std::set<std::string> kGermanWords = {
    "aber",   "alle",       "als",       "am",      "auf",    "aus",   "bei",    "bis",
    "das",    "dem",        "den",       "der",     "des",    "die",   "diese",  "dieser",
    "durch",  "ein",        "eine",      "einer",   "es",     "für",   "gibt",   "hat",
    "ist",    "kein",       "keine",     "mit",     "nach",   "nicht", "noch",   "nur",
    "oder",   "sie",        "sind",      "und",     "vom",    "von",   "vor",    "wird",
    "werden", "wurde",      "zu",        "zum",     "zur",    "Zahl",  "Zahlen", "Reihe",
    "Reihen", "Ziehung",    "Ziehungen", "Datei",   "Tipp",   "Tipps", "Zeile",  "Spielbuch",
    "Schein", "Tippschein", "Garantie",  "Systeme", "System",
};

bool looksGerman(const std::string& text) {
    for (const char* letter : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
        if (text.find(letter) != std::string::npos)
            return true;
    // A name (a control's, a file's) is one word; a sentence has blanks.
    if (text.find(' ') == std::string::npos)
        return false;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (kGermanWords.count(word))
            return true;
        word.clear();
    }
    return false;
}

// The literal is StatusText's German text: StatusText(form, "...").
bool handedToStatusText(const std::string& before) {
    static const std::regex call(R"(StatusText\(\s*[A-Za-z_][A-Za-z_0-9.]*\s*,\s*$)");
    return std::regex_search(before, call);
}

struct Place {
    std::string file;
    int line = 0;
};

struct Texts {
    std::map<std::string, Place> status;  // German text -> first place
    std::set<std::string> errors;         // kind names
    std::set<std::string> controls;
    std::vector<std::string> messages;
};

// The key/translation pairs of a status text file, with the line of each.
std::map<std::string, std::pair<std::string, int>> statusEntries(const fs::path& path) {
    std::map<std::string, std::pair<std::string, int>> entries;
    int number = 0;
    for (const std::string& line : lines(readFile(path))) {
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            entries[line.substr(0, equals)] = {line.substr(equals + 1), number};
    }
    return entries;
}

std::multiset<std::string> placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(text.substr(i, 2));
    return found;
}

struct Exceptions {
    std::set<std::string> texts;
    std::vector<std::string> folders;  // "folder: service/": every file under src/service
};

// The texts of the exceptions file: one per line, "\n" for a line break, '#' starts a comment;
// "files: PREFIX" passes every file whose path under src/ starts with PREFIX.
Exceptions exceptionsIn(const fs::path& path) {
    Exceptions found;
    for (const std::string& line : lines(readFile(path))) {
        if (line.empty() || line.front() == '#')
            continue;
        if (line.starts_with("files: ")) {
            found.folders.push_back(line.substr(7));
            continue;
        }
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() &&
                (line[i + 1] == 'n' || line[i + 1] == 't')) {
                text += line[i + 1] == 'n' ? '\n' : '\t';
                ++i;
            } else {
                text += line[i];
            }
        }
        found.texts.insert(text);
    }
    return found;
}

Texts extract(const fs::path& src, const Exceptions& exceptions,
              std::set<std::string>& exceptionsSeen) {
    Texts texts;
    for (const ErrorTemplate& t : ErrorTemplates())
        if (NeedsTranslation(t))
            texts.errors.insert(t.name);
    for (const DescriptionRecord& record : DescriptionRecords(WindowDeclarations()))
        for (const std::string& text : {record.caption, record.hint})
            if (!text.empty())
                texts.controls.insert(text);
    texts.messages = MessageLines::defaults();
    const std::set<std::string> messageSet(texts.messages.begin(), texts.messages.end());

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, src).generic_string();
        // The error kinds' own words are found by their names.
        if (relative == "platform/ErrorTexts.cpp")
            continue;
        if (std::any_of(
                exceptions.folders.begin(), exceptions.folders.end(),
                [&relative](const std::string& folder) { return relative.starts_with(folder); }))
            continue;
        for (const tools::SourceLiteral& literal : tools::SourceLiterals(readFile(file))) {
            const std::string& text = literal.text;
            if (exceptions.texts.count(text)) {
                exceptionsSeen.insert(text);
                continue;
            }
            if (!handedToStatusText(literal.before) && !looksGerman(text))
                continue;
            if (texts.controls.count(text) || messageSet.count(text))
                continue;
            texts.status.emplace(text, Place{relative, literal.line});
        }
    }
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool list = !args.empty() && args.front() == "--list";
    if (list)
        args.erase(args.begin());
    if (args.size() != 3) {
        std::cerr << "usage: ziehwerk-extract-texts [--list] SRC_DIR LAND_DIR EXCEPTIONS_FILE\n";
        return 2;
    }
    const fs::path src = args[0], land = args[1], exceptionsFile = args[2];
    const Exceptions exceptions = exceptionsIn(exceptionsFile);
    std::set<std::string> exceptionsSeen;
    const Texts texts = extract(src, exceptions, exceptionsSeen);

    if (list) {
        for (const std::string& name : texts.errors)
            std::cout << "error\t" << name << "\n";
        for (const auto& [text, place] : texts.status)
            std::cout << "status\t" << escaped(text) << "\t" << place.file << ":" << place.line
                      << "\n";
        for (std::size_t i = 0; i < texts.messages.size(); ++i)
            std::cout << "message\t" << i << "\t" << escaped(texts.messages[i]) << "\n";
        for (const std::string& text : texts.controls)
            std::cout << "control\t" << escaped(text) << "\n";
    }

    int faults = 0;
    const auto fail = [&faults](const std::string& what) {
        std::cerr << what << "\n";
        ++faults;
    };
    for (const Language& language : kLanguages) {
        const fs::path statusFile = land / (std::string("status.txt.") + language.code);
        const auto entries = statusEntries(statusFile);
        const auto check = [&](const std::string& key, const std::string& german,
                               const std::string& where) {
            const auto it = entries.find(key);
            if (it == entries.end()) {
                fail(statusFile.filename().string() + " lacks \"" + escaped(key) + "\" (" + where +
                     ")");
            } else if (it->second.first.empty()) {
                fail(statusFile.filename().string() + ":" + std::to_string(it->second.second) +
                     ": no translation of \"" + escaped(key) + "\"");
            } else if (placeholders(std::string(PluralText(it->second.first, PluralForm::Few))) !=
                           placeholders(german) ||
                       placeholders(std::string(PluralText(it->second.first, PluralForm::Many))) !=
                           placeholders(german)) {
                // A plural may hold two forms ("few|many"); each carries the placeholders.
                fail(statusFile.filename().string() + ":" + std::to_string(it->second.second) +
                     ": the placeholders of \"" + escaped(key) + "\" differ from the German text");
            }
        };
        for (const ErrorTemplate& t : ErrorTemplates())
            if (texts.errors.count(t.name))
                check(t.name, t.german, "an error kind");
        for (const auto& [text, place] : texts.status)
            check(text, text, place.file + ":" + std::to_string(place.line));

        const fs::path messageFile = land / (std::string("meldungen.txt.") + language.code);
        const auto messageLines = lines(readFile(messageFile));
        for (std::size_t i = 0; i < texts.messages.size(); ++i)
            if (!texts.messages[i].empty() && (i >= messageLines.size() || messageLines[i].empty()))
                fail(messageFile.filename().string() + " lacks message line " +
                     std::to_string(i + 1));
    }
    // The German description file names every declared caption and hint.
    const auto description = lines(readFile(land / "bezeich.txt"));
    const std::set<std::string> described(description.begin(), description.end());
    for (const std::string& text : texts.controls)
        if (!described.count(text))
            fail("bezeich.txt lacks the control text \"" + escaped(text) + "\"");
    for (const std::string& text : exceptions.texts)
        if (!exceptionsSeen.count(text))
            fail(exceptionsFile.filename().string() + " names \"" + escaped(text) +
                 "\", which no source holds any more");

    if (faults) {
        std::cerr << faults << " text(s) missing or wrong in the language files\n";
        return 1;
    }
    std::cout << texts.errors.size() << " error kinds, " << texts.status.size() << " status texts, "
              << texts.messages.size() << " message lines and " << texts.controls.size()
              << " control texts: every language file has them\n";
    return 0;
}
