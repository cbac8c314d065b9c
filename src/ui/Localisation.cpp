#include "ui/Localisation.h"

namespace zw {

const std::array<Language, 9> kLanguages = {{
    {0, "Deutsch1", "de"},
    {1, "Englisch1", "en"},
    {2, "Franzsisch1", "fr"},
    {3, "Spanisch1", "sp"},
    {4, "Trkisch1", "tr"},
    {5, "Russisch1", "ru"},
    {6, "Niederlndisch1", "nl"},
    {7, "schechisch1", "cz"},
    {8, "Polnisch1", "pl"},
}};

const char* const kShortDayNames = "So Mo Di Mi Do Fr Sa";
const char* const kLongDayNames = "Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag";

CodePage CodePageOfLanguage(std::string_view code) {
    if (code == "ru")
        return CodePage::Windows1251;
    if (code == "cz" || code == "pl")
        return CodePage::Windows1250;
    if (code == "tr")
        return CodePage::Windows1254;
    return CodePage::Windows1252;
}

}  // namespace zw
