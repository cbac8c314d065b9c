/*
 * Declares the tip page, TabSheet1. Panel1 holds the draw navigation and the Saturday and
 * Wednesday filters. Next comes the sheet of kTippRows rows, then the buttons to clear, search,
 * calculate, save and load tips, the row-count spinner, and the jackpot inputs. The control names
 * for the sheet come from the kTippSchein layout table; rowNames builds these strings once and
 * keeps them for the program's life. Each row adds a caption label, six number edits, an edit
 * button, and labels for hits and cross sum.
 */
#include "draws/TippSchein.h"
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

namespace {

// Names must outlive the declaration: the twelve rows' names are built once here.
struct RowNames {
    // One name for each number field, in the order of TippRow::fields.
    std::array<std::string, 6> fields;
    std::string rowLabel, caption, editButton, hitsLabel, sumLabel;
};

// The function-local static is built on the first call, and every later call returns the same
// strings. For r = 0, the caption is "1. Tipp", and an editButton value of 4 in the table would
// give "Tipp4Edit".
const std::array<RowNames, kTippRows>& rowNames() {
    static const auto names = [] {
        std::array<RowNames, kTippRows> n;
        for (int r = 0; r < kTippRows; ++r) {
            const TippRow& row = kTippSchein[static_cast<std::size_t>(r)];
            for (int c = 0; c < 6; ++c)
                n[r].fields[c] = FieldName(row.fields[c]);
            n[r].rowLabel = "Label" + std::to_string(row.rowLabel);
            // Captions count from 1, while r indexes the table from 0.
            n[r].caption = std::to_string(r + 1) + ". Tipp";
            n[r].editButton = "Tipp" + std::to_string(row.editButton) + "Edit";
            n[r].hitsLabel = "Label" + std::to_string(row.hitsLabel);
            n[r].sumLabel = "Label" + std::to_string(row.sumLabel);
        }
        return n;
    }();
    return names;
}

}  // namespace

void DeclareTipPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet1";
    out.push_back(Make("Panel1", ControlKind::Panel, page));
    out.push_back(Check("CheckBox16", "Panel1", "Samstag Ziehungen", true,
                        "Samstag-Ziehungen in Statistiken, Prüfungen und beim Blättern "
                        "berücksichtigen"));
    out.push_back(Check("CheckBox17", "Panel1", "Mittwoch Ziehungen", true,
                        "Mittwoch-Ziehungen in Statistiken, Prüfungen und beim Blättern "
                        "berücksichtigen"));
    out.push_back(Speed("SpeedButton6", "Panel1", "◀", "vorhergehende Ziehung anzeigen")
                      .Runs(Action::SpeedButton6Click));
    out.push_back(Label("Label35", "Panel1", ""));
    out.push_back(
        Label("Label13", "Panel1", "", "Quersummer (Summer aller Ziffern) der Ziehungszahlen"));
    out.push_back(Speed("SpeedButton7", "Panel1", "▶", "nächste Ziehung anzeigen")
                      .Runs(Action::SpeedButton7Click));

    // Rows are declared in table order. Every row has the same hints and runs Label30Click and
    // EditTipRow, so only the clicked control tells the rows apart.
    for (const RowNames& row : rowNames()) {
        out.push_back(Label(row.rowLabel, page, row.caption,
                            "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!")
                          .Runs(Action::Label30Click));
        for (const std::string& field : row.fields)
            out.push_back(Edit(field, page));
        out.push_back(Speed(row.editButton, page, "…",
                            "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                            "Zufallsgenerator erzeugen wollen")
                          .Runs(Action::EditTipRow));
        out.push_back(Label(row.hitsLabel, page, ""));
        out.push_back(Label(row.sumLabel, page, ""));
    }

    out.push_back(Speed("SpeedButton11", page, "Löschen", "Löschen aller Tipps")
                      .Runs(Action::SpeedButton11Click));
    out.push_back(Speed("SpeedButton4", page, "Tipps in DB suchen",
                        "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde")
                      .Runs(Action::SpeedButton4Click));
    out.push_back(Label("Label20", page, "Anzahl Tipps:"));
    // This spinner pair, Edit80 and UpDown8, is declared through Spin rather than push_back. It
    // takes a row count from 1 to 12, starting at 12, which matches the rows of the sheet.
    Spin(out, "Edit80", "UpDown8", page, 1, 12, 12, "Anzahl der Tippreihen, die berechnet werden");
    // BitBtn4's caption is also the calculation's running flag: CalculationRun looks the button up
    // by this name and compares and rewrites its caption.
    out.push_back(Bit("BitBtn4", page, "Tipps &berechnen").Runs(Action::Label28Click));
    out.push_back(Bit("Warenkorb", page, "Cart").Runs(Action::WarenkorbClick));
    out.push_back(Bit("BitBtn7", page, "Tipp").Runs(Action::BitBtn7Click));
    // Glyph buttons: a disk and an open folder.
    out.push_back(
        Speed("SpeedButton15", page, "", "Speichern des Tipps").Runs(Action::SpeedButton15Click));
    out.push_back(
        Speed("SpeedButton16", page, "", "Tipp laden aus Datei").Runs(Action::SpeedButton16Click));
    out.push_back(Push("Button6", page, "Tippverteilung").Runs(Action::Button6Click));
    out.push_back(Speed("SpeedButton13", page, "Glückszahl setzen",
                        "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp "
                        "generieren")
                      .Runs(Action::SpeedButton13Click));
    out.push_back(Check("CheckBox32", page,
                        "Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)", false));
    // The jackpot and the rows sold for the odds panel's jackpot share.
    out.push_back(Label("JackpotLabel", page, "Jackpot (GBP):"));
    out.push_back(Edit("JackpotEdit", page,
                       "Geschätzter Jackpot der nächsten Ziehung in GBP, für den Jackpotanteil "
                       "der erwarteten Rückzahlung"));
    out.push_back(Label("SoldRowsLabel", page, "Verkaufte Reihen:"));
    out.push_back(Edit("SoldRowsEdit", page,
                       "Wie viele Reihen für die nächste Ziehung verkauft werden, etwa "
                       "30.000.000: davon hängt ab, mit wie vielen ein Jackpot zu teilen ist"));
    // Both panels and their labels run OpenProgramPage, so a click anywhere on either banner opens
    // the page, not only a click on its text.
    out.push_back(Make("Panel8", ControlKind::Panel, page).Runs(Action::OpenProgramPage));
    out.push_back(
        Label("Label43", "Panel8", "w w w . b r i s k o . d e").Runs(Action::OpenProgramPage));
    out.push_back(Make("Panel9", ControlKind::Panel, page).Runs(Action::OpenProgramPage));
    out.push_back(Label("Label44", "Panel9", "Z i e h w e r k    6 / 5 9     U K    V 2 . 0")
                      .Runs(Action::OpenProgramPage));
}

}  // namespace zw
