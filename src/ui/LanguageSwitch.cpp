#include "ui/LanguageSwitch.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "draws/Dates.h"
#include "draws/TextEncoding.h"
#include "draws/TextLines.h"
#include "form/DrawView.h"
#include "form/Form1.h"
#include "form/LanguageRecords.h"
#include "form/StatusTexts.h"
#include "ui/Localisation.h"
#include "ui/OddsPanel.h"
#include "ui/Words.h"

namespace zw {

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Seven names separated by blanks, or nullopt.
std::optional<std::array<std::string, 7>> sevenNames(const std::string& text) {
    std::array<std::string, 7> names;
    std::istringstream words(text);
    for (std::string& name : names)
        if (!(words >> name))
            return std::nullopt;
    std::string more;
    if (words >> more)
        return std::nullopt;
    return names;
}

DayNames dayNamesOf(const TForm1& form) {
    DayNames names = DayNames::german();
    if (const auto shortNames = sevenNames(StatusText(form, kShortDayNames)))
        names.shortNames = *shortNames;
    if (const auto longNames = sevenNames(StatusText(form, kLongDayNames)))
        names.longNames = *longNames;
    return names;
}

// The draw labels say the day and "QS:" in the language in use: the words are replaced, the
// draw stays shown.
void sayDrawLabelsAgain(TForm1& form, const DayNames& daysBefore, const std::string& sumBefore) {
    const auto day = static_cast<std::size_t>(Wochentag(form.Datum1) - 1);
    for (int label : {29, 35}) {
        std::string& caption = form.Label(label).caption;
        const std::string& before = daysBefore.shortNames[day];
        if (caption.starts_with(before + " "))
            caption.replace(0, before.size(), CurrentDayNames().shortNames[day]);
    }
    std::string& crossSum = form.Label(13).caption;
    if (crossSum.starts_with(sumBefore + " "))
        crossSum.replace(0, sumBefore.size(), StatusText(form, kCrossSumWord));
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

    const std::string messagePath = form.DataHome + "land/meldungen.txt." + Sprache;
    if (exists(messagePath))
        form.Memo2.replaceAll(ReadTextLines(messagePath, CodePageOfLanguage(Sprache)));
}

void ApplyLanguageNumber(TForm1& form, const std::vector<ControlStore*>& windows, int number) {
    if (number < 0 || number >= static_cast<int>(kLanguages.size()))
        return;
    const Language& chosen = kLanguages[static_cast<std::size_t>(number)];
    // Amounts typed in the old language's way are written in the new one's, so that they still
    // read as the same numbers ("20.000.000" becomes "20,000,000" in English).
    std::vector<std::pair<Control*, double>> amounts;
    for (const char* edit : {kJackpotEdit, kSoldRowsEdit})
        if (const auto value = Words(form).ParseNumber(form[edit].text))
            amounts.push_back({&form[edit], *value});
    const DayNames daysBefore = CurrentDayNames();
    const std::string sumBefore = StatusText(form, kCrossSumWord);
    // The cross-sum label's text is the draw in view, not a default caption: only its hint is
    // the language's; the draw stays shown.
    const std::string crossSum = form.Label(13).caption;
    DateiLaden1Click(form, windows, form.DataHome + "land/bezeich.txt", chosen.code);
    form.Label(13).caption = crossSum;
    StatusTextTable texts =
        StatusTextTable::Read(form.DataHome + "land/status.txt." + chosen.code, number);
    // A text of ours standing in a status panel is said again in the new language.
    for (std::string& panel : form.StatusBar1) {
        const std::string* german = form.StatusTexts.language() == form.Sprache
                                        ? form.StatusTexts.germanOf(panel)
                                        : nullptr;
        const std::string key = german ? *german : panel;
        if (const std::string* translated = texts.find(key))
            panel = *translated;
        else if (german)
            panel = GermanOfKey(key);
    }
    form.StatusTexts = std::move(texts);
    form.Sprache = number;
    // The language files carry no texts for date pickers: their hints are texts of ours.
    for (ControlStore* window : windows)
        for (Control& control : window->all())
            if (control.kind() == ControlKind::DatePicker && !control.decl->hint.empty())
                control.hint = StatusText(form, std::string(control.decl->hint));
    for (const auto& [edit, value] : amounts)
        edit->text =
            value == std::floor(value) ? Words(form).Whole(value) : Words(form).Fixed(value, 2);
    SetDayNames(dayNamesOf(form));
    sayDrawLabelsAgain(form, daysBefore, sumBefore);
    form.Chart1.RemakeBottomAxisTitle();
    for (const Language& language : kLanguages)
        form[language.menuItem].checked = language.number == number;
}

}  // namespace zw
