/*
 * Registers the tip page's handlers in the action table. Most forward to a free handler with the
 * main form, and several are tagged with the Second panel and, some, with the flag that makes them
 * wait during an analysis. Two handlers receive the name of the control that raised them: the row
 * edit maps its button name back to a sheet row, and the label click looks the label up in the
 * form. The Label28 handler refuses to start while an analysis runs unless the form's own
 * calculation flag is set.
 */
#include "draws/TippSchein.h"
#include "evaluation/HistorySearch.h"
#include "form/DrawNavigation.h"
#include "form/StatusTexts.h"
#include "generator/CalculationRun.h"
#include "generator/LuckyNumber.h"
#include "generator/TipEditing.h"
#include "generator/TipSheet.h"
#include "output/Cart.h"
#include "output/TextSheet.h"
#include "output/TipFiles.h"
#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

namespace {

// The row (1..12) whose edit button raised the event.
int rowOfEditButton(std::string_view button) {
    // Rebuilds each row's button name and compares it with the raised one; for example, a row
    // whose editButton is 5 matches "Tipp5Edit". The first matching row is returned, counted from
    // 1.
    for (int row = 1; row <= kTippRows; ++row)
        if (button ==
            "Tipp" + std::to_string(kTippSchein[static_cast<std::size_t>(row - 1)].editButton) +
                "Edit")
            return row;
    // An unknown name means the table and kTippSchein disagree. It is thrown as a logic error
    // rather than mapped to some row.
    throw std::logic_error("no row has the edit button " + std::string(button));
}

}  // namespace

void AddTipPageHandlers(ActionTable& table, MainForm& main) {
    TForm1& form = main.form;
    // These are shorthands for the panel owner and the wait flag that most registrations below
    // pass.
    constexpr auto kSecond = OwnedPanels::Second;
    constexpr auto kWaits = DuringAnalysis::Waits;
    table.add(
        Action::SpeedButton6Click, [&form] { SpeedButton6Click(form); }, kSecond, kWaits);
    table.add(
        Action::SpeedButton7Click, [&form] { SpeedButton7Click(form); }, kSecond, kWaits);
    // Wrapped as a Handler taking a string_view: the table passes the raising control's name,
    // which rowOfEditButton turns into the row 1..12.
    table.add(Action::EditTipRow, Handler{[&main](std::string_view button) {
                  TippEditClick(main.form, main.Form6, rowOfEditButton(button));
              }});
    table.add(Action::Label30Click,
              Handler{[&form](std::string_view label) { Label30Click(form, form[label]); }});
    table.add(
        Action::SpeedButton11Click, [&form] { Loeschendertipp(form); }, kSecond, kWaits);
    table.add(
        Action::SpeedButton4Click, [&form] { SpeedButton4Click(form); }, kSecond);
    table.add(
        Action::Label28Click,
        [&main] {
            // During an analysis the button stops the analysis's own run, but starts none of its
            // own.
            if (main.analysis.running && !main.form.Berechnunglaeuft) {
                // In a message box, as every refusal during an analysis: its progress texts would
                // overwrite a status panel at once.
                main.platform.showMessage(StatusText(
                    main.form, "Während einer Analyse ist keine eigene Berechnung möglich."));
                return;
            }
            Label28Click(main.form, main.Form6);
        },
        kSecond);
    table.add(
        Action::WarenkorbClick, [&form] { WarenkorbClick(form); }, kSecond);
    table.add(
        Action::BitBtn7Click,
        [&main] {
            TextSheetOptions options;
            // An empty domain in the links leaves the options' own default in place.
            if (!main.links.webDomain.empty())
                options.webDomain = main.links.webDomain;
            options.encoding = main.TextSheetEncoding();
            BitBtn7Click(main.form, options);
        },
        kSecond);
    table.add(
        Action::SpeedButton15Click,
        [&main] { SpeedButton15Click(main.form, main.LanguageCodePage()); }, kSecond);
    table.add(
        Action::SpeedButton16Click,
        [&main] { SpeedButton16Click(main.form, main.LanguageCodePage()); }, kSecond, kWaits);
    table.add(
        Action::SpeedButton13Click, [&form] { SpeedButton13Click(form); }, kSecond);
}

}  // namespace zw
