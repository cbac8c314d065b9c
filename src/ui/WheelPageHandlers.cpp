#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

void AddWheelPageHandlers(ActionTable& table, MainForm& main) {
    WheelPage& w = main.wheels;
    table.add(Action::PoolFromSheet, [&w] { w.PoolFromSheet(); });
    table.add(Action::PoolFromCalculation, [&w] { w.PoolFromCalculation(); });
    table.add(Action::PoolAll, [&w] { w.PoolAll(); });
    table.add(Action::PoolClear, [&w] { w.PoolClear(); });
    table.add(Action::BuildWheel, [&w] { w.Build(); });
    table.add(Action::CancelWheel, [&w] { w.Cancel(); });
    table.add(Action::VerifyWheel, [&w] { w.Verify(); });
    table.add(Action::RepairWheel, [&w] { w.Repair(); });
    table.add(Action::LoadWheel, [&w] { w.LoadCsv(); });
    table.add(Action::SaveWheel, [&w] { w.SaveCsv(); });
    table.add(Action::SaveWheelAsTipFiles,
              [&main] { main.wheels.SaveTipFiles(main.LanguageCodePage()); });
    table.add(Action::MoveWheelToSheet, [&w] { w.ToSheet(); });
    table.add(Action::ReplayWheel, [&w] { w.History(); });
    table.add(Action::PrintWheel, [&w] { w.Print(); });
}

}  // namespace zw
