/*
 * Appends the controls of the database page, TabSheet2, to the declaration list. These are the
 * end-date picker with its show button, the update, manual entry and delete buttons, the pair,
 * triple, quad and pending searches, the per-tip counts, and the two history analyses with their
 * options. Each entry names its parent, and a clickable one also names the Action it runs. The
 * function only appends to out and never reads it, so the order of the pushes is the order of the
 * list.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

void DeclareDatabasePage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet2";
    out.push_back(Label("Label29", page, ""));
    out.push_back(Label("Label11", page, "Ziehung vom:"));
    // The date set here ends the range for statistics and checks; DateTimePicker2 on the diagram
    // page gives its start, and LastThreeDraws reads this picker to find the last three draws.
    out.push_back(Make("DateTimePicker1", ControlKind::DatePicker, page, {},
                       "Ende des Zeitraums für Statistiken und Prüfungen"));
    out.push_back(Speed("SpeedButton5", page, "Anzeigen",
                        "Die Ziehung an diesem Datum anzeigen und die Tipps prüfen")
                      .Runs(Action::SpeedButton5Click));
    // BitBtn1, SpeedButton10 and the menu item Aktualisieren1 all run ZiehwerkClick, so an update
    // takes the same path from any of them.
    out.push_back(
        Bit("BitBtn1", page, "&Datenbank aktualisieren", "Neue Ziehungen vom Server laden")
            .Runs(Action::ZiehwerkClick));
    // The update's button on the tip page, beside the draw in view; this page has BitBtn1.
    out.push_back(
        Speed("SpeedButton10", "Panel1", "Aktualisieren", "Neue Ziehungen vom Server laden")
            .Runs(Action::ZiehwerkClick));
    out.push_back(Bit("BitBtn8", page, "Eingeben", "manuelle eingaben der Ziehungsdaten.")
                      .Runs(Action::BitBtn8Click));
    out.push_back(Bit("BitBtn6", page, "Löschen", "Löschen der aktuell angezeigten Ziehung")
                      .Runs(Action::BitBtn4Click));
    // Button2 to Button5 run the same actions as the 2er, 3er, 4er and Ausstehende buttons on the
    // diagram page, so each search has one handler reached from both pages.
    out.push_back(Push("Button2", page, "Paare suchen").Runs(Action::Button2Click));
    out.push_back(Push("Button3", page, "Dreier suchen").Runs(Action::Button3Click));
    out.push_back(Push("Button4", page, "Vierer suchen").Runs(Action::Button4Click));
    out.push_back(Push("Button5", page, "Ausstehende").Runs(Action::Button5Click));
    out.push_back(Push("Button8", page, "Superzahl ausstehende").Runs(Action::Button8Click));
    out.push_back(Push("Button9", page, "Primzahlen pro Tipp").Runs(Action::Button9Click));
    out.push_back(Push("Button10", page, "Ungerade pro Tipp").Runs(Action::Button10Click));
    out.push_back(Push("Button11", page, "Gerade pro Tipp").Runs(Action::Button11Click));
    // Held in one variable so that BitBtn9 and BitBtn19 show the same hint.
    const Sv analysisHint = "Historische Analyse ab dem oben eingestellten Datum";
    out.push_back(Label("Label98", page,
                        "Anhand der eingestellten Parameter werden Tipps berechnet und "
                        "ausgewertet"));
    out.push_back(
        Bit("BitBtn9", page, "Historische Analyse der Parameter ab obigem Datum", analysisHint)
            .Runs(Action::BitBtn9Click));
    out.push_back(
        Check("CheckBox31", page, "Neuberechnung  nur wenn ein 3er erzielt wurde", false));
    out.push_back(Check("CheckBox36", page, "Zufallsvergleich", false,
                        "Prüft bei der Analyse der Parameter ebenso viele Zufallstipps und "
                        "vergleicht sie mit den berechneten Tipps"));
    out.push_back(Label("Label99", page, "War eine Ziehung schon einmal ein 5er oder 6er?"));
    out.push_back(Bit("BitBtn19", page, "Historische Analyse ab obigem Datum", analysisHint)
                      .Runs(Action::BitBtn19Click));
    out.push_back(Make("Memo1", ControlKind::Memo, page));
    out.push_back(Make("RichEdit1", ControlKind::Memo, page));
}

}  // namespace zw
