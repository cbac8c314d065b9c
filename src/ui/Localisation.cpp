#include "ui/Localisation.h"

#include "ui/LanguageSwitch.h"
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
    if (number < 0 || number >= static_cast<int>(kLanguages.size()))
        return;
    const Language& chosen = kLanguages[static_cast<std::size_t>(number)];
    // The cross-sum label's text is the draw in view, not a designed caption: only its hint is
    // the language's; the draw stays shown.
    const std::string crossSum = main.form.Label(13).caption;
    DateiLaden1Click(main, main.form.DataHome + "land/bezeich.txt", chosen.code);
    main.form.Label(13).caption = crossSum;
    StatusTextTable texts =
        StatusTextTable::Read(main.form.DataHome + "land/status.txt." + chosen.code, number);
    // A text of ours standing in a status panel is said again in the new language.
    for (std::string& panel : main.form.StatusBar1) {
        const std::string* german = main.form.StatusTexts.language() == main.form.Sprache
                                        ? main.form.StatusTexts.germanOf(panel)
                                        : nullptr;
        const std::string key = german ? *german : panel;
        if (const std::string* translated = texts.find(key))
            panel = *translated;
        else if (german)
            panel = key;
    }
    main.form.StatusTexts = std::move(texts);
    main.form.Sprache = number;
    for (const Language& language : kLanguages)
        main.form[language.menuItem].checked = language.number == number;
}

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
