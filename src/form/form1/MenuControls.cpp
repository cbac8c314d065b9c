/*
 * Declares the main menu under MainMenu1. Datei holds update, import, calculate and close,
 * Bearbeiten holds undo, the language menu holds nine languages, and Hilfe holds the manual. Each
 * top-level menu is pushed before the items that name it as parent, and shortcuts are passed as
 * text such as Ctrl+A.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

void DeclareMenu(std::vector<ControlDecl>& out) {
    out.push_back(Menu("Datei1", "MainMenu1", "&Datei"));
    // Ctrl+A runs ZiehwerkClick, the same action as the update buttons on the database and tip
    // pages.
    out.push_back(
        Menu("Aktualisieren1", "Datei1", "&Aktualisieren", "Ctrl+A").Runs(Action::ZiehwerkClick));
    // The way into an empty database without an update service.
    out.push_back(Menu("Ziehungenimportieren1", "Datei1", "Ziehungen &importieren …")
                      .Runs(Action::ZiehungenImportierenClick));
    // Berechnen runs Label28Click, as BitBtn4 on the tip page does; while a run is going, choosing
    // it again stops that run instead of starting another.
    out.push_back(Menu("Berechnen1", "Datei1", "&Berechnen", "Ctrl+R").Runs(Action::Label28Click));
    out.push_back(Menu("Schlieen1", "Datei1", "S&chließen").Runs(Action::CloseWindow));
    out.push_back(Menu("Bearbeiten1", "MainMenu1", "&Bearbeiten"));
    out.push_back(
        Menu("Rckgngig1", "Bearbeiten1", "&Rückgängig", "Ctrl+Z").Runs(Action::UndoNewestStep));
    out.push_back(Menu("SpracheLanguageLangue1", "MainMenu1", "Sprache/Language/Langue"));
    // Shown in this order; the language numbers are 0 Deutsch .. 8 Polnisch.
    out.push_back(
        Menu("Deutsch1", "SpracheLanguageLangue1", "Deutsch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Englisch1", "SpracheLanguageLangue1", "Englisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Franzsisch1", "SpracheLanguageLangue1", "Französisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Spanisch1", "SpracheLanguageLangue1", "Spanisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Trkisch1", "SpracheLanguageLangue1", "Türkisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Russisch1", "SpracheLanguageLangue1", "Russisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("Polnisch1", "SpracheLanguageLangue1", "Polnisch").Runs(Action::SwitchLanguage));
    out.push_back(
        Menu("schechisch1", "SpracheLanguageLangue1", "Tschechisch").Runs(Action::SwitchLanguage));
    out.push_back(Menu("Niederlndisch1", "SpracheLanguageLangue1", "Niederländisch")
                      .Runs(Action::SwitchLanguage));
    out.push_back(Menu("Hilfe1", "MainMenu1", "&Hilfe"));
    out.push_back(Menu("Dokumentationanzeigen1", "Hilfe1", "Dokumentation anzeigen")
                      .Runs(Action::ShowManual));
}

}  // namespace zw
