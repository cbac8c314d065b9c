#include "evaluation/ManualEntry.h"
#include "evaluation/Positioning.h"
#include "generator/ParameterAnalysis.h"
#include "generator/SimilarityAnalysis.h"
#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

void AddDatabasePageHandlers(ActionTable& table, MainForm& main) {
    TForm1& form = main.form;
    constexpr auto kSecond = OwnedPanels::Second;
    constexpr auto kWaits = DuringAnalysis::Waits;
    table.add(
        Action::SpeedButton5Click, [&form] { SpeedButton5Click(form); }, kSecond, kWaits);
    table.add(
        Action::BitBtn8Click, [&main] { BitBtn8Click(main.form, main.Form3); }, kSecond, kWaits);
    table.add(
        Action::BitBtn4Click, [&form] { BitBtn4Click(form); }, kSecond, kWaits);
    // A second click while an analysis runs starts no second one.
    table.add(
        Action::BitBtn9Click,
        [&main] {
            if (!main.analysis.running)
                BitBtn9Click(main.form, main.Form6, main.analysis);
        },
        kSecond);
    table.add(
        Action::BitBtn19Click,
        [&main] {
            if (!main.analysis.running)
                BitBtn19Click(main.form, main.analysis);
        },
        kSecond);
}

}  // namespace zw
