#include "generator/CalculationSettings.h"
#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

void AddCalculationPageHandlers(ActionTable& table, MainForm& main) {
    TForm1& f = main.form;
    table.add(Action::UpDown3MouseDown, [&f] { UpDown3MouseDown(f); });
    table.add(Action::UpDown9MouseUp, [&f] { UpDown9MouseUp(f); });
    table.add(Action::UpDown7Changing, [&f] { TakeRunBudget(f); });
    table.add(Action::UpDown15MouseDown, [&f] { UpDown15MouseDown(f); });
    table.add(Action::UpDown15MouseUp, [&f] { UpDown15MouseUp(f); });
    table.add(Action::UpDown16MouseDown, [&f] { UpDown16MouseDown(f); });
    table.add(Action::UpDown16MouseUp, [&f] { UpDown16MouseUp(f); });
}

}  // namespace zw
