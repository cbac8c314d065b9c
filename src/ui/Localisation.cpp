#include "ui/Localisation.h"

#include "form/Form1Declaration.h"

namespace zw {

const std::array<Language, 9> kLanguages = {{
    {0, "Deutsch1", "de", "Deutsch"},
    {1, "Englisch1", "en", "English"},
    {2, "Franzsisch1", "fr", "Français"},
    {3, "Spanisch1", "sp", "Español"},
    {4, "Trkisch1", "tr", "Türkçe"},
    {5, "Russisch1", "ru", "Русский"},
    {6, "Niederlndisch1", "nl", "Nederlands"},
    {7, "schechisch1", "cz", "Čeština"},
    {8, "Polnisch1", "pl", "Polski"},
}};

std::vector<const Language*> LanguagesInMenuOrder() {
    std::vector<const Language*> order;
    for (const ControlDecl& item : Form1Declaration().controls)
        for (const Language& language : kLanguages)
            if (item.name == language.menuItem)
                order.push_back(&language);
    return order;
}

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
