/*
 * Declares the diagram page, TabSheet5. Panel5 is a bar of buttons for the distribution,
 * cross-sum, pair, triple, quad, pending and randomness views, plus the start date for statistics.
 * Chart1 is placed on the page itself. Panel5 is pushed before the controls that name it as their
 * parent.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

void DeclareDiagramPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet5";
    out.push_back(Make("Panel5", ControlKind::Panel, page));
    out.push_back(Speed("SpeedButton200", "Panel5", "Verteilung", "Verteilung der gezogenen Zahlen")
                      .Runs(Action::SpeedButton2Click));
    out.push_back(Speed("SpeedButton900", "Panel5", "QS", "Quersummenverteilung")
                      .Runs(Action::SpeedButton9Click));
    // The 2er, 3er, 4er and Ausstehende buttons run the same actions as Button2 to Button5 on the
    // database page.
    out.push_back(
        Speed("SpeedButton1", "Panel5", "2er", "Paare suchen").Runs(Action::Button2Click));
    out.push_back(
        Speed("SpeedButton3", "Panel5", "3er", "Dreier suchen").Runs(Action::Button3Click));
    out.push_back(
        Speed("SpeedButton2", "Panel5", "4er", "Vierer suchen").Runs(Action::Button4Click));
    out.push_back(Speed("SpeedButton9", "Panel5", "Ausstehende", "Ausstehende Zahlen")
                      .Runs(Action::Button5Click));
    out.push_back(Speed("SpeedButton1000", "Panel5", "Zufallstest",
                        "Tests auf Zufall: Häufigkeiten und Lücken gegen die Erwartung")
                      .Runs(Action::ShowRandomnessTest));
    out.push_back(Label("Label10", "Panel5", "Statistik ab:"));
    // This date starts the period for statistics and checks; DateTimePicker1 on the database page
    // gives its end.
    out.push_back(Make("DateTimePicker2", ControlKind::DatePicker, "Panel5", {},
                       "Beginn des Zeitraums für Statistiken und Prüfungen"));
    out.push_back(Make("Chart1", ControlKind::Chart, page));
}

}  // namespace zw
