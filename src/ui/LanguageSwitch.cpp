#include "ui/LanguageSwitch.h"

#include <filesystem>
#include <fstream>

#include "draws/TextEncoding.h"
#include "draws/TextLines.h"
#include "form/Form1.h"
#include "form/LanguageRecords.h"
#include "ui/Localisation.h"

namespace zw {

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

void DateiLaden1Click(TForm1& form, const std::vector<ControlStore*>& windows,
                      const std::string& Dateiname, const std::string& Sprache) {
    if (!exists(Dateiname))
        return;
    const std::vector<std::string> description = ReadTextLines(Dateiname, CodePageOfLanguage("de"));
    // The files written for the user's viewer follow the encoding of this file.
    std::string mark(3, '\0');
    std::ifstream head(Dateiname, std::ios::binary);
    head.read(mark.data(), 3);
    mark.resize(static_cast<std::size_t>(head.gcount()));
    // Without a mark the file is read as the code page of the chosen language, as the desktop of
    // its users would read it; the reports and the text sheet are written the same way.
    form.DescriptionEncoding = EncodingOfBytes(mark, CodePageOfLanguage(Sprache));
    const std::string translationPath = Dateiname + "." + Sprache;
    std::optional<std::vector<std::string>> translation;
    if (exists(translationPath))
        translation = ReadTextLines(translationPath, CodePageOfLanguage(Sprache));
    ApplyLanguageRecords(windows, description, translation ? &*translation : nullptr);

    const std::string messagePath = form.Home + "land/meldungen.txt." + Sprache;
    if (exists(messagePath))
        form.Memo2.replaceAll(ReadTextLines(messagePath, CodePageOfLanguage(Sprache)));
}

void ApplyLanguageNumber(TForm1& form, const std::vector<ControlStore*>& windows, int number) {
    if (number < 0 || number >= static_cast<int>(kLanguages.size()))
        return;
    const Language& chosen = kLanguages[static_cast<std::size_t>(number)];
    // The cross-sum label's text is the draw in view, not a default caption: only its hint is
    // the language's; the draw stays shown.
    const std::string crossSum = form.Label(13).caption;
    DateiLaden1Click(form, windows, form.Home + "land/bezeich.txt", chosen.code);
    form.Label(13).caption = crossSum;
    StatusTextTable texts =
        StatusTextTable::Read(form.Home + "land/status.txt." + chosen.code, number);
    // A text of ours standing in a status panel is said again in the new language.
    for (std::string& panel : form.StatusBar1) {
        const std::string* german = form.StatusTexts.language() == form.Sprache
                                        ? form.StatusTexts.germanOf(panel)
                                        : nullptr;
        const std::string key = german ? *german : panel;
        if (const std::string* translated = texts.find(key))
            panel = *translated;
        else if (german)
            panel = key;
    }
    form.StatusTexts = std::move(texts);
    form.Sprache = number;
    for (const Language& language : kLanguages)
        form[language.menuItem].checked = language.number == number;
}

}  // namespace zw
