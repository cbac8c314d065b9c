#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

// "Meine Scheine": what a new ticket was played for, and the actions on the book. The table of
// tickets, the balance and its chart are drawn from the page's model (src/ui/BookPage).
void DeclareBookPage(std::vector<ControlDecl>& out) {
    const Sv page = "BookSheet";
    out.push_back(Page(page, "PageControl1", "Meine Scheine"));
    out.push_back(Label("BookFromLabel", page, "Gespielt ab:"));
    out.push_back(
        Make("BookFromDate", ControlKind::DatePicker, page, {},
             "Die erste Ziehung des Scheins ist die erste Ziehung an oder nach diesem Tag"));
    out.push_back(Label("BookDrawsLabel", page, "Ziehungen:"));
    Spin(out, "BookDrawsEdit", "BookDrawsUpDown", page, 1, 2600, 1,
         "Für so viele Ziehungen nacheinander wurde der Schein gespielt");
    out.push_back(Check("BookWednesday", page, "Mittwoch", true, "Der Schein spielt mittwochs"));
    out.push_back(Check("BookSaturday", page, "Samstag", true, "Der Schein spielt samstags"));
    out.push_back(Label("BookRoundLabel", page, "Runde:"));
    Spin(out, "BookRoundEdit", "BookRoundUpDown", page, 1, 2, 1,
         "Welche Runde an einem Abend mit zwei Ziehungen gespielt wurde");
    out.push_back(Label("BookPriceLabel", page, "Preis je Reihe (GBP):"));
    out.push_back(Edit("BookPriceEdit", page, "Leer: der Preis einer Reihe zur Zeit der Ziehung"));
    out.push_back(Label("BookNoteLabel", page, "Notiz:"));
    out.push_back(Edit("BookNoteEdit", page, "Eine Notiz zum Schein, z. B. wo er gekauft wurde"));
    out.push_back(Push("BookAddSheet", page, "Tippschein als Schein",
                       "Nimmt die ausgefüllten Reihen des Tippscheins als gespielten Schein auf")
                      .Runs(Action::AddSheetToBook));
    out.push_back(Push("BookAddWheel", page, "System als Schein",
                       "Nimmt die Reihen des Systems der Seite Systeme als gespielten Schein auf")
                      .Runs(Action::AddWheelToBook));
    out.push_back(Push("BookAddTipFile", page, "Tippdatei als Schein...",
                       "Nimmt die Reihen einer Tippdatei als gespielten Schein auf")
                      .Runs(Action::AddTipFileToBook));
    out.push_back(Push("BookRemove", page, "Schein entfernen",
                       "Entfernt den in der Tabelle gewählten Schein (Strg+Z nimmt es zurück)")
                      .Runs(Action::RemoveFromBook));
    out.push_back(
        Push("BookCheck", page, "Prüfen", "Prüft alle Scheine gegen die gespeicherten Ziehungen")
            .Runs(Action::CheckBook));
    out.push_back(
        Push("BookExport", page, "Exportieren (CSV)...", "Speichert das Spielbuch als CSV-Datei")
            .Runs(Action::ExportBook));
    out.push_back(Push("BookImport", page, "Importieren (CSV)...",
                       "Nimmt die Scheine einer CSV-Datei ins Spielbuch auf")
                      .Runs(Action::ImportBook));
}

}  // namespace zw
