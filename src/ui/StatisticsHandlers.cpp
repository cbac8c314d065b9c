/*
 * Registers the statistics page's handlers in the action table. Each action is bound to a lambda
 * that forwards to the free handler function of the same name with the main form. None of them is
 * given the panel or analysis arguments that the tip page passes to its registrations.
 */
#include "stats/CountsPerDraw.h"
#include "stats/CrossSums.h"
#include "stats/DiagramLinks.h"
#include "stats/Distribution.h"
#include "stats/NeighbourGroups.h"
#include "stats/Overdue.h"
#include "stats/Superzahl.h"
#include "stats/TipDistribution.h"
#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"
#include "ui/RandomnessChart.h"

namespace zw {

void AddStatisticsHandlers(ActionTable& table, MainForm& main) {
    // This is a reference into main, taken once so that every lambda captures the same form by
    // reference. The MainForm must therefore outlive every call made through the table.
    TForm1& f = main.form;
    table.add(Action::SpeedButton2Click, [&f] { SpeedButton2Click(f); });
    table.add(Action::SpeedButton9Click, [&f] { SpeedButton9Click(f); });
    table.add(Action::Button2Click, [&f] { Button2Click(f); });
    table.add(Action::Button3Click, [&f] { Button3Click(f); });
    table.add(Action::Button4Click, [&f] { Button4Click(f); });
    table.add(Action::Button5Click, [&f] { Button5Click(f); });
    table.add(Action::Button6Click, [&f] { Button6Click(f); });
    table.add(Action::Button8Click, [&f] { Button8Click(f); });
    table.add(Action::Button9Click, [&f] { Button9Click(f); });
    table.add(Action::Button10Click, [&f] { Button10Click(f); });
    table.add(Action::Button11Click, [&f] { Button11Click(f); });
    table.add(Action::ShowRandomnessTest, [&f] { ShowRandomnessTest(f); });
    table.add(Action::Label88Click, [&f] { Label88Click(f); });
    table.add(Action::Label89Click, [&f] { Label89Click(f); });
    table.add(Action::Label90Click, [&f] { Label90Click(f); });
    table.add(Action::Label91Click, [&f] { Label91Click(f); });
    table.add(Action::DiagrammQuersummen, [&f] { DiagrammQuersummen(f); });
    table.add(Action::SpeedButton21Click, [&f] { SpeedButton21Click(f); });
    table.add(Action::SpeedButton27Click, [&f] { SpeedButton27Click(f); });
    table.add(Action::SpeedButton28Click, [&f] { SpeedButton28Click(f); });
}

}  // namespace zw
