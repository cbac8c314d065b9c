#include <algorithm>

#include "cli/Commands.h"
#include "cli/ControlSetter.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/Form1Declaration.h"
#include "form/StatusTexts.h"
#include "ui/Localisation.h"

namespace zw::cli {

namespace {

// What a person reads on the window: the caption without its accelerator mark and outer blanks.
std::string shownCaption(TForm1& form, std::string_view name) {
    std::string caption;
    // Blanks that make room for a field inside the caption say nothing without the window.
    for (char c : form[name].caption)
        if (c != '&' && !(c == ' ' && caption.ends_with(' ')))
            caption += c;
    return std::string(TrimBlanks(caption));
}

std::optional<std::size_t> declarationIndex(std::string_view name) {
    const auto& controls = Form1Declaration().controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name)
            return i;
    return std::nullopt;
}

// A check box says what it is itself; a spin or edit field is what the check box or label in
// front of it on the same page says (its caption in the chosen language).
std::string controlLabel(TForm1& form, std::string_view name) {
    const auto index = declarationIndex(name);
    if (!index)
        return "";
    const auto& controls = Form1Declaration().controls;
    const ControlDecl& own = controls[*index];
    if (own.kind == ControlKind::CheckBox)
        return shownCaption(form, own.name);
    for (std::size_t i = *index; i-- > 0;) {
        const ControlDecl& before = controls[i];
        if (before.parent != own.parent)
            continue;
        if (before.kind != ControlKind::CheckBox && before.kind != ControlKind::Label)
            continue;
        if (std::string caption = shownCaption(form, before.name); !caption.empty())
            return caption;
    }
    return "";
}

// The pages that hold the control, outermost first ("Berechnung / Statistisch").
std::string pageOf(TForm1& form, std::string_view name) {
    std::vector<std::string> pages;
    std::optional<std::size_t> index = declarationIndex(name);
    while (index) {
        const ControlDecl& decl = Form1Declaration().controls[*index];
        if (decl.kind == ControlKind::TabSheet)
            pages.insert(pages.begin(), shownCaption(form, decl.name));
        index = declarationIndex(decl.parent);
    }
    std::string text;
    for (const std::string& page : pages)
        text += (text.empty() ? "" : " / ") + page;
    return text;
}

// The few settings that are no control of the window.
std::string fieldLabel(TForm1& form, const Setting& setting) {
    if (setting.home == SettingHome::TicketNumber)
        return StatusText(form, "Losnummer des Tippscheins");
    if (setting.home == SettingHome::HttpTimeout)
        return StatusText(form, "Wartezeit auf den Server in Sekunden");
    return "";
}

}  // namespace

int NamesCommand(Context& context) {
    RequireNoMoreArguments(context);
    TForm1& form = context.main.form;
    nlohmann::json names = nlohmann::json::array();
    for (const Setting& setting : SettingsTable()) {
        if (!setting.settable)
            continue;
        const bool date = setting.kind == SettingKind::Date;
        // Dates as yyyy-mm-dd texts; the other ranges are numbers.
        const auto bound = [&](int value) -> nlohmann::json {
            if (date)
                return FormatIsoDate(value);
            return value;
        };
        const auto boundText = [&](const std::optional<int>& value) -> std::string {
            if (!value)
                return "";
            return date ? FormatIsoDate(*value) : std::to_string(*value);
        };
        nlohmann::json entry = {{"name", setting.name}, {"kind", KindName(setting.kind)}};
        if (setting.min)
            entry["min"] = bound(*setting.min);
        if (setting.max)
            entry["max"] = bound(*setting.max);
        std::string label;
        if (const auto position = TipFieldPosition(setting.name)) {
            const int row = position->first + 1;
            const int field = position->second + 1;
            label = FillIn(StatusText(form, "Reihe %1, Feld %2"),
                           {std::to_string(row), std::to_string(field)});
            entry["row"] = row;
            entry["field"] = field;
        } else if (setting.home == SettingHome::Control) {
            label = controlLabel(form, setting.name);
        } else {
            label = fieldLabel(form, setting);
        }
        const std::string page =
            setting.home == SettingHome::Control ? pageOf(form, setting.name) : "";
        entry["label"] = label;
        entry["page"] = page;
        names.push_back(entry);
        if (!context.json) {
            context.text << setting.name << "  " << KindName(setting.kind);
            if (setting.min || setting.max)
                context.text << "  " << boundText(setting.min) << ".." << boundText(setting.max);
            if (!label.empty())
                context.text << "  " << label;
            if (!page.empty())
                context.text << "  (" << page << ")";
            context.text << '\n';
        }
    }
    context.out["names"] = names;
    nlohmann::json languages = nlohmann::json::array();
    const auto menu = LanguagesInMenuOrder();
    for (std::size_t n = 0; n < menu.size(); ++n)
        languages.push_back({{"number", n}, {"code", menu[n]->code}, {"name", menu[n]->ownName}});
    context.out["languages"] = languages;
    if (!context.json)
        context.text << "language N: " << LanguageChoices() << '\n';
    return 0;
}

}  // namespace zw::cli
