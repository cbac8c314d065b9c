#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

namespace {

constexpr Sv kPercentHint =
    "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";
constexpr Sv kHistoryHint =
    "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer "
    "Diagrammübersicht";
constexpr Sv kLastDrawHint = "Übereinstimmung mit Zahlen aus vorhergehender Ziehung";
constexpr Sv kHitsHint =
    "Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen";
constexpr Sv kRecentHint =
    "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen";

void statisticalPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet8";
    out.push_back(Label("Label81", page, "Zahlen für die Tipps über Statistik bevorzugen"));
    out.push_back(Label("Label82", page,
                        "Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die "
                        "Tippberechnung verwendet werden"));
    out.push_back(Label("Label83", page,
                        "Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis "
                        "30% vom Maximum)"));
    out.push_back(Check("CheckBox2", page, "Zahlen die besonders oft gezogen wurden bevorzugen",
                        false, "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"));
    Spin(out, "Edit85", "UpDown12", page, 5, 75, 30, kPercentHint);
    out.push_back(Speed("SpeedButton26", page, "", "Verteilung der gezogenen Zahlen")
                      .Runs(Action::SpeedButton2Click));
    out.push_back(Check("CheckBox14", page, "Zahlen die besonders selten gezogen wurden bevorzugen",
                        true, "die ersten X% der am seltensten gezogenen Zahlen bevorzugen"));
    Spin(out, "Edit87", "UpDown14", page, 5, 75, 20, kPercentHint);
    out.push_back(Check("CheckBox10", page, "Zahlen die am längsten überfällig sind", true,
                        "die ersten X% der am längsten überfälligen Zahlen bevorzugen"));
    Spin(out, "Edit86", "UpDown13", page, 5, 75, 30, kPercentHint);
    out.push_back(Speed("SpeedButton22", page, "", "Ausstehende").Runs(Action::Button5Click));
    out.push_back(
        Check("CheckBox1", page, "Zahlen mit einer häufigen Paarebildung bevorzugen", false));
    out.push_back(Check("CheckBox11", page, "seltensten", false));
    out.push_back(Speed("SpeedButton23", page, "", "Paare").Runs(Action::Label89Click));
    out.push_back(Check("CheckBox6", page,
                        "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", false));
    out.push_back(Check("CheckBox12", page, "seltensten", false));
    out.push_back(Speed("SpeedButton24", page, "", "Dreier").Runs(Action::Label91Click));
    out.push_back(
        Check("CheckBox7", page, "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", false));
    out.push_back(Check("CheckBox13", page, "seltensten", false));
    out.push_back(Speed("SpeedButton25", page, "", "Vierer").Runs(Action::Label90Click));
    out.push_back(
        Check("CheckBox19", page, "benachbarte Zahlen der letzten Ziehung bevorzugen", false));
    out.push_back(Label("Label96", page,
                        "Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden"));
    out.push_back(Check("CheckBox29", page,
                        "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ",
                        false));
    out.push_back(Check("CheckBox30", page,
                        "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp "
                        "enthalten",
                        false));
}

void sheetOptimisationPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet9";
    out.push_back(Label("Label84", page, "Optimierung der einzelnen Tipps miteinander im Schein "));
    out.push_back(Check("CheckBox3", page, "maximale Übereinstimmungen mit anderen Tipps", true));
    Spin(out, "Edit39", "UpDown3", page, 0, 5, 2).onMouseDown = Action::UpDown3MouseDown;
    out.push_back(Check("CheckBox24", page, "minimale Übereinstimmungen mit anderen Tipps", true));
    Spin(out, "Edit88", "UpDown9", page, 0, 5, 0).onMouseUp = Action::UpDown9MouseUp;
    out.push_back(Check("CheckBox27", page,
                        "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden",
                        false));
    out.push_back(Label("Label85", page,
                        "Optimierung der einzelnen Tipps über die vergangenen "
                        "Ziehungen"));
    out.push_back(Check("CheckBox9", page, "Tipp enspricht noch keiner Ziehung der Datenbank nit ",
                        true, kHistoryHint));
    Spin(out, "Edit42", "UpDown6", page, 4, 6, 5,
         "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden");
    out.push_back(Label("Label12", page, "Richtigen"));
    out.push_back(Check("CheckBox34", page, "Tipp ergibt keine ", true, kHistoryHint));
    Spin(out, "Edit94", "UpDown20", page, 2, 6, 4, kHitsHint);
    out.push_back(Label("Label6", page, "Richtigen in den letzten"));
    Spin(out, "Edit95", "UpDown21", page, 4, 500, 100, kRecentHint);
    out.push_back(Label("Label7", page, "Ziehungen"));
    out.push_back(Check("CheckBox28", page, "Tipp ergibt keine", true, kHistoryHint));
    Spin(out, "Edit91", "UpDown17", page, 2, 6, 3, kHitsHint);
    out.push_back(Label("Label9", page, "Richtigen in den letzten"));
    Spin(out, "Edit92", "UpDown18", page, 4, 500, 10, kRecentHint);
    out.push_back(Label("Label8", page, "Ziehungen"));
    out.push_back(Check("CheckBox4", page,
                        "maximal zugelassene Anzahl von Zahlen der letzten Ziehung ", true,
                        kLastDrawHint));
    Spin(out, "Edit40", "UpDown4", page, 0, 5, 0);
    out.push_back(Check("CheckBox5", page,
                        "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ", true,
                        kLastDrawHint));
    Spin(out, "Edit41", "UpDown5", page, 0, 5, 1);
    out.push_back(Check("CheckBox23", page,
                        "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung ", true,
                        kLastDrawHint));
    Spin(out, "Edit84", "UpDown11", page, 0, 5, 2);
    out.push_back(Check("CheckBox35", page,
                        "Zusatzzahl in die Berechnung der Richtigen mit einbeziehen ", true));
}

void mathematicalPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet7";
    out.push_back(Label("Label86", page,
                        "Diese Bedingungen werden in jeder Tippreihe "
                        "berücksichtigt"));
    out.push_back(Label("Label87", page,
                        "Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 oder "
                        "39-41-43-46-47-49"));
    out.push_back(Label("Label97", page,
                        "Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer 130. "
                        "(Datumstipper)"));
    out.push_back(Label("Label42", page,
                        "Quersummen von                  bis                     im Tipp "
                        "zulassen"));
    Spin(out, "Edit37", "UpDown1", page, 21, 279, 50);
    Spin(out, "Edit38", "UpDown2", page, 21, 279, 250);
    out.push_back(
        Speed("SpeedButton17", page, "", "Quersummenverteilung").Runs(Action::DiagrammQuersummen));
    out.push_back(Label("Label88", page,
                        "Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm "
                        "unter QS  ")
                      .Runs(Action::Label88Click));
    out.push_back(Check("CheckBox22", page, "mindest Anzahl von Primzahlen in jedem Tipp", false));
    Spin(out, "Edit83", "UpDown10", page, 0, 6, 2);
    out.push_back(Speed("SpeedButton29", page, "", "Diagramm der Primzahlen pro Tipp")
                      .Runs(Action::Button9Click));
    out.push_back(
        Check("CheckBox25", page, "mindest Anzahl von geraden Zahlen in jedem Tipp", false));
    ControlDecl& evenMinimum = Spin(out, "Edit89", "UpDown15", page, 0, 6, 2);
    evenMinimum.onMouseDown = Action::UpDown15MouseDown;
    evenMinimum.onMouseUp = Action::UpDown15MouseUp;
    out.push_back(Speed("SpeedButton31", page, "", "Diagramm der geraden Zahlen pro Tipp")
                      .Runs(Action::Button11Click));
    out.push_back(
        Check("CheckBox26", page, "mindest Anzahl ungeraden Zahlen in jedem Tipp", false));
    ControlDecl& oddMinimum = Spin(out, "Edit90", "UpDown16", page, 0, 6, 2);
    oddMinimum.onMouseDown = Action::UpDown16MouseDown;
    oddMinimum.onMouseUp = Action::UpDown16MouseUp;
    out.push_back(Speed("SpeedButton32", page, "", "Diagramm der ungeraden Zahlen pro Tipp")
                      .Runs(Action::Button10Click));
    out.push_back(Label("Label89", page,
                        "Paare entstehen meist automatisch, aber hier können Sie auch erzwungen "
                        "werden.")
                      .Runs(Action::Label89Click));
    out.push_back(Check("CheckBox8", page, "eine Paarbildung pro Tipp erzwingen", false));
    out.push_back(Speed("SpeedButton21", page, "", "Paare").Runs(Action::SpeedButton21Click));
    out.push_back(Label("Label91", page, "Dreier, ").Runs(Action::Label91Click));
    out.push_back(
        Label("Label90", page,
              "Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier "
              "ganz verhindert werden")
            .Runs(Action::Label90Click));
    out.push_back(Check("CheckBox18", page, "keine Dreier , Vierer... Paare", true));
    out.push_back(Speed("SpeedButton27", page, "", "Dreier").Runs(Action::SpeedButton27Click));
    out.push_back(Speed("SpeedButton28", page, "", "Vierer").Runs(Action::SpeedButton28Click));
}

void generalPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet10";
    out.push_back(Label("Label80", page, "Allgemeine Berechnungsoptionen"));
    out.push_back(
        Check("CheckBox15", page, "für den Tipp nur bevorzugte Zahlen verwenden!", false));
    out.push_back(Check("CheckBox20", page,
                        "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", false));
    out.push_back(Label("Label78", page,
                        "Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                        "Einstellungen nicht alle Reihen berechnet werden konnten. "));
    out.push_back(Label("Label57", page, "Max. Berechnungsläufe"));
    Spin(out, "Edit55", "UpDown7", page, 1, 30000, 50).onChanging = Action::UpDown7Changing;
    out.push_back(Label("Label58", page, "Tausend"));
}

}  // namespace

void DeclareCalculationPages(std::vector<ControlDecl>& out) {
    statisticalPage(out);
    sheetOptimisationPage(out);
    mathematicalPage(out);
    generalPage(out);
}

}  // namespace zw
