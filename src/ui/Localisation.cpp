#include "ui/Localisation.h"

#include <optional>
#include <sstream>

#include "core/Dates.h"
#include "core/DrawView.h"
#include "core/StatusTexts.h"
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

const char* const kShortDayNames = "So Mo Di Mi Do Fr Sa";
const char* const kLongDayNames = "Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag";

namespace {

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

void ApplyLanguageNumber(MainForm& main, int number) {
    if (number < 0 || number >= static_cast<int>(kLanguages.size()))
        return;
    const Language& chosen = kLanguages[static_cast<std::size_t>(number)];
    const DayNames daysBefore = CurrentDayNames();
    const std::string sumBefore = StatusText(main.form, kCrossSumWord);
    // The cross-sum label's text is the draw in view, not a designed caption: only its hint is
    // the language's; the draw stays shown.
    const std::string crossSum = main.form.Label(13).caption;
    DateiLaden1Click(main, main.form.Home + "land/bezeich.txt", chosen.code);
    main.form.Label(13).caption = crossSum;
    StatusTextTable texts =
        StatusTextTable::Read(main.form.Home + "land/status.txt." + chosen.code, number);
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
    SetDayNames(dayNamesOf(main.form));
    sayDrawLabelsAgain(main.form, daysBefore, sumBefore);
    main.form.Chart1.RemakeBottomAxisTitle();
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
