// Every command's text, run in English and in French, holds no German word: a player who chose a
// language reads that language only, on standard output and standard error alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "draws/Dates.h"
#include "support/CliRun.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

// Words of the program's German texts that no English or French text has.
const char* const kGermanWords[] = {
    "Ziehung",    "Ziehungen", "Reihe",    "Reihen",    "gespeichert", "gelöscht",    "nicht",
    "keine",      "Zahl",      "Zahlen",   "Datei",     "Gewinn",      "Richtige",    "vorhanden",
    "über",       "für",       "und",      "oder",      "Tipps",       "Tippreihe",   "Datenbank",
    "Bericht",    "Sprache",   "Mittwoch", "Samstag",   "Lücke",       "Einsatz",     "wurde",
    "Ihre",       "gezogen",   "Prüfen",   "Feld",      "abgebrochen", "erwartet",    "Zufallstest",
    "Verteilung", "Quersumme", "ersetzen", "Warenkorb", "Reihenfolge", "Einstellung", "behält",
};

std::vector<std::string> GermanWordsIn(const std::string& text) {
    std::vector<std::string> found;
    for (const char* word : kGermanWords) {
        // Whole words only: "Zahl" is no part of "Zahlungen", nor "und" of "found".
        const std::regex whole(std::string("(^|[^A-Za-zÄÖÜäöüß])") + word + "($|[^A-Za-zÄÖÜäöüß])");
        if (std::regex_search(text, whole))
            found.push_back(word);
    }
    return found;
}

struct Chosen {
    const char* menuNumber;  // as "language N" takes it
    const char* locale;      // the environment a player of that language has
};

class OneLanguageCli : public ::testing::TestWithParam<Chosen> {
protected:
    test::TestHome home;
    std::string localeBefore = std::getenv("LANG") ? std::getenv("LANG") : "";

    ~OneLanguageCli() override { ::setenv("LANG", localeBefore.c_str(), 1); }

    OneLanguageCli() {
        fs::copy(test::DataDir() + "land", home.path("land"), fs::copy_options::recursive);
        home.writeDraws(test::SyntheticDraws(60, DateFromCivil(2026, 1, 3), 7));
        home.writeFile("draws.csv",
                       "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                       "2026-12-09,1,2,3,4,5,6,7\n");
        home.writeFile("rows.csv", "1,2,3,4,5,6\n7,13,22,38,45,58\n1,2,3,4,5,60\n");
    }

    test::CliRun run(std::vector<std::string> args) {
        const std::vector<std::string> sheet = {"--set", "Edit1=3",  "--set", "Edit2=11",
                                                "--set", "Edit3=19", "--set", "Edit4=27",
                                                "--set", "Edit5=35", "--set", "Edit6=43"};
        args.insert(args.begin(), sheet.begin(), sheet.end());
        return test::RunCliIn(home, std::move(args));
    }
};

TEST_P(OneLanguageCli, EveryCommandsTextHoldsNoGermanWord) {
    ::setenv("LANG", GetParam().locale, 1);
    ASSERT_EQ(test::RunCliIn(home, {"--save", "language", GetParam().menuNumber}).status, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"draws", "--from", "2026-03-01"},
        {"import", home.path("draws.csv")},
        {"view", "prev", "next"},
        {"stats", "distribution"},
        {"stats", "overdue"},
        {"stats", "pairs"},
        {"stats", "crosssums"},
        {"stats", "primes"},
        {"stats", "tips"},
        {"stats", "randomness"},
        {"sheet"},
        {"--seed", "1", "--set", "UpDown8=2", "calc"},
        {"pool"},
        {"random", "59", "3"},
        {"lucky", "4711"},
        {"search", "3"},
        {"update"},
        {"entry", "2026-12-05", "1", "2", "3", "4", "5", "6", "7"},
        {"entry", "2026-11-28", "1", "2", "3", "4", "5", "6", "7", "--add-round"},
        {"delete"},
        {"--answer", "yes", "delete"},
        {"tipfile", "save", home.path("a.tkz")},
        {"tipfile", "load", home.path("a.tkz")},
        {"textsheet"},
        {"cart"},
        {"analyse", "params", "4711"},
        {"analyse", "similarity", "4"},
        {"messages"},
        {"check"},
        {"names"},
        {"odds"},
        {"odds", "--rows", home.path("rows.csv")},
        {"wheel", "verify", home.path("rows.csv"), "--pool", "1-6", "--guarantee", "2if2"},
        {"wheel", "history", home.path("rows.csv")},
    };
    for (const auto& command : commands) {
        const auto r = run(command);
        const std::string said = r.out + r.err;
        EXPECT_TRUE(GermanWordsIn(said).empty())
            << GetParam().locale << " " << testing::PrintToString(command) << ": "
            << testing::PrintToString(GermanWordsIn(said)) << "\n"
            << said;
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, OneLanguageCli,
                         ::testing::Values(Chosen{"1", "en_GB.UTF-8"}, Chosen{"2", "fr_FR.UTF-8"}));

}  // namespace
}  // namespace zw
