#include "ui/Localisation.h"

#include "ui/MainForm.h"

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

void ApplyLanguageNumber(MainForm& main, int number) {
    if (number < 0 || number >= static_cast<int>(kLanguages.size())) return;
    // The language files are applied here once they ship with the program.
    main.form.Sprache = number;
    for (const Language& language : kLanguages)
        main.form[language.menuItem].checked = language.number == number;
}

}  // namespace zw
