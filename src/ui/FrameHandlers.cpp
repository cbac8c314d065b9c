#include <filesystem>

#include "draws/WebAddress.h"
#include "evaluation/ManualEntry.h"
#include "form/StatusTexts.h"
#include "generator/CalculationRun.h"
#include "ui/ActionTable.h"
#include "ui/DatabaseUpdate.h"
#include "ui/ImportDraws.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

namespace {

// The manual in the language of the menu: German for the German window, English for every other
// language, as long as the English file is there.
std::string manualPath(const TForm1& form) {
    const std::string english = form.DataHome + "Ziehwerk.en.pdf";
    std::error_code ignored;
    if (form.Sprache != 0 && std::filesystem::exists(english, ignored))
        return english;
    return form.DataHome + "Ziehwerk.pdf";
}

// The language whose menu item raised the event.
int languageOfMenuItem(std::string_view menuItem) {
    for (std::size_t n = 0; n < kLanguages.size(); ++n)
        if (menuItem == kLanguages[n].menuItem)
            return static_cast<int>(n);
    throw std::logic_error("no language has the menu item " + std::string(menuItem));
}

}  // namespace

void AddFrameHandlers(ActionTable& table, MainForm& main) {
    TForm1& form = main.form;
    table.add(Action::CloseWindow, [&main] { main.closeRequested = true; });
    table.add(Action::ShowManual,
              [&main] { OpenLocalDocument(main.platform, manualPath(main.form)); });
    table.add(Action::OpenProgramPage,
              [&main] { OpenWebAddress(main.platform, main.links.programPage); });
    table.add(Action::OpenLink, Handler{[&main](std::string_view label) {
                  // The partner's label shows its name, not its address.
                  const std::string& caption = main.form[label].caption;
                  OpenWebAddress(main.platform, caption.find("dovuvave") != std::string::npos
                                                    ? main.links.partnerPage
                                                    : caption);
              }});
    table.add(Action::HideStopButton, [&form] { form["SpeedButton8"].visible = false; });
    table.add(Action::CancelAnalysis, [&main] {
        if (!main.analysis.running)
            return;
        main.analysis.cancelRequested = true;
        // A calculation run of the parameter analysis stops before its next attempt.
        if (main.form.Berechnunglaeuft)
            Label28Click(main.form, main.Form6);
    });
    // On the page "Meine Scheine" the undo takes back the last change of the book.
    table.add(
        Action::UndoNewestStep,
        [&main] {
            if (main.form.ActivePage == kBookPageName && main.book.CanUndo())
                main.book.Undo();
            else
                UndoNewestStep(main.form);
        },
        OwnedPanels::Second, DuringAnalysis::Waits);
    table.add(Action::SwitchLanguage, Handler{[&main](std::string_view menuItem) {
                  ApplyLanguageNumber(main.form, main.windows(), languageOfMenuItem(menuItem));
              }});
    table.add(
        Action::ZiehwerkClick, [&form] { ZiehwerkClick(form); }, OwnedPanels::Both,
        DuringAnalysis::Waits);
    table.add(
        Action::ZiehungenImportierenClick, [&form] { ZiehungenImportierenClick(form); },
        OwnedPanels::Both, DuringAnalysis::Waits);
}

}  // namespace zw
