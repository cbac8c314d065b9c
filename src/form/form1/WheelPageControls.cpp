/*
 * Declares the wheel page. Unlike the other page functions, this one also declares its own page,
 * TabSheet11 under PageControl1, and does so before anything placed on it. The controls follow the
 * steps of building a wheel: choose the pool, set the guarantee with two spinners, and give fixed
 * numbers, compute time and a row limit. Then come the buttons to build, cancel, repair, verify,
 * load, save, move rows to the sheet, print, and replay the rows against past draws. Each button
 * carries one Action, and Spin adds each spinner as an edit and up-down pair.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

// "Systeme": the pool, the guarantee and the actions on a wheel. The 1..59 grid, the rows and the
// figures are drawn from the page's model (src/ui/WheelPage) and need no declared control.
void DeclareWheelPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet11";
    // The page is pushed first so that every control below can name it as parent.
    out.push_back(Page(page, "PageControl1", "Systeme"));
    out.push_back(Label("WheelPoolLabel", page, "Zahlenpool (Zahlen anklicken):"));
    out.push_back(
        Push("WheelFromSheet", page, "Vom Tippschein", "Die Zahlen des Tippscheins als Zahlenpool")
            .Runs(Action::PoolFromSheet));
    out.push_back(Push("WheelFromPool", page, "Aus dem Zahlenpool der Berechnung",
                       "Die Zahlen, die der Zahlenpool der Berechnung enthält")
                      .Runs(Action::PoolFromCalculation));
    out.push_back(
        Push("WheelAll", page, "Alle 59", "Alle Zahlen von 1 bis 59").Runs(Action::PoolAll));
    out.push_back(
        Push("WheelClear", page, "Leeren", "Leert den Zahlenpool").Runs(Action::PoolClear));
    out.push_back(Label("WheelGuaranteeLabel", page, "Garantie: mindestens"));
    // The guarantee spinners read as one sentence with the labels around them: at least T hits in
    // a row when P of the six drawn numbers lie in the pool. Both range from 2 to 6 and start at 3
    // and 4, so by default a row with 3 hits is promised whenever 4 drawn numbers are in the pool.
    Spin(out, "WheelTEdit", "WheelTUpDown", page, 2, 6, 3, "Richtige in einer Reihe");
    out.push_back(Label("WheelIfLabel", page, "Richtige, wenn"));
    Spin(out, "WheelPEdit", "WheelPUpDown", page, 2, 6, 4,
         "so viele der sechs gezogenen Zahlen liegen im Pool");
    out.push_back(Label("WheelOfLabel", page, "der 6 gezogenen Zahlen im Pool liegen"));
    out.push_back(Label("WheelKeysLabel", page, "Feste Zahlen:"));
    out.push_back(Edit("WheelKeysEdit", page, "Zahlen, die jede Reihe enthält, z. B. 7, 11"));
    out.push_back(Label("WheelSecondsLabel", page, "Rechenzeit in Sekunden:"));
    // Compute time runs from 1 to 3600 seconds, starting at 10. Per the hint it is an amount of
    // work measured on a free core, so the result is the same on every machine and a busy one only
    // takes longer.
    Spin(out, "WheelSecondsEdit", "WheelSecondsUpDown", page, 1, 3600, 10,
         "So viel Arbeit, wie ein freier Rechnerkern in diesen Sekunden schafft; dieselbe auf "
         "jedem Rechner, ein ausgelasteter braucht länger");
    out.push_back(Label("WheelRowsLabel", page, "Nur die besten Reihen:"));
    // Per the hint, 0 (the starting value) means as many rows as the guarantee needs; any other
    // value keeps that many rows that cover the most draws.
    Spin(out, "WheelRowsEdit", "WheelRowsUpDown", page, 0, 10000, 0,
         "So viele Reihen, die die meisten Ziehungen abdecken; 0: so viele, wie die Garantie "
         "braucht");
    // Unless this box is ticked, the pool's numbers are renamed at random, so the rows do not
    // follow a published system's numbering.
    out.push_back(
        Check("WheelPublished", page, "Veröffentlichte Nummerierung", false,
              "Ohne Haken werden die Zahlen des Pools zufällig umbenannt: veröffentlichte "
              "Systeme spielen viele, und ein Jackpot wird dann geteilt"));
    out.push_back(Bit("WheelBuild", page, "Berechnen", "Berechnet Reihen mit dieser Garantie")
                      .Runs(Action::BuildWheel));
    out.push_back(Bit("WheelCancel", page, "Abbrechen",
                      "Bricht ab und behält das beste vollständige System (Esc)")
                      .Runs(Action::CancelWheel));
    out.push_back(Push("WheelRepair", page, "Eigene Reihen ergänzen...",
                       "Behält Ihre Reihen und ergänzt die wenigsten Reihen, die ihre Lücken "
                       "schließen")
                      .Runs(Action::RepairWheel));
    out.push_back(Push("WheelVerify", page, "Prüfen...",
                       "Prüft Reihen aus einer Datei oder vom Tippschein gegen die Garantie")
                      .Runs(Action::VerifyWheel));
    out.push_back(Push("WheelLoad", page, "Laden (CSV)...", "Lädt Reihen aus einer CSV-Datei")
                      .Runs(Action::LoadWheel));
    out.push_back(
        Push("WheelSave", page, "Speichern (CSV)...", "Speichert die Reihen als CSV-Datei")
            .Runs(Action::SaveWheel));
    // The tip files and the move to the sheet both work in blocks of 12 rows, the size of the tip
    // sheet.
    out.push_back(Push("WheelSaveTips", page, "Als Tippdateien...",
                       "Speichert die Reihen als Tippdateien zu je 12 Reihen")
                      .Runs(Action::SaveWheelAsTipFiles));
    out.push_back(Push("WheelToSheet", page, "In den Tippschein",
                       "Überträgt die nächsten 12 Reihen in den Tippschein")
                      .Runs(Action::MoveWheelToSheet));
    out.push_back(
        Push("WheelPrint", page, "Als PDF...", "Reihen, Garantie, Prüfung und Datum als PDF-Datei")
            .Runs(Action::PrintWheel));
    out.push_back(Label("WheelHistoryLabel", page, "Rückblick ab:"));
    out.push_back(Make("WheelHistoryDate", ControlKind::DatePicker, page, {},
                       "Beginn des Rückblicks auf die gezogenen Zahlen"));
    out.push_back(
        Push("WheelHistory", page, "Rückblick", "Was die Reihen seit diesem Datum gewonnen hätten")
            .Runs(Action::ReplayWheel));
}

}  // namespace zw
