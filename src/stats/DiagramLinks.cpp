#include "stats/DiagramLinks.h"

#include "stats/CrossSums.h"
#include "stats/NeighbourGroups.h"

namespace zw {

namespace {

void showDiagramPage(TForm1& form) {
    form.ActivePage = "TabSheet5";
}

}  // namespace

void Label88Click(TForm1& form) {
    showDiagramPage(form);
    SpeedButton9Click(form);
}

void Label89Click(TForm1& form) {
    showDiagramPage(form);
    Button2Click(form);
}

void Label91Click(TForm1& form) {
    showDiagramPage(form);
    Button3Click(form);
}

void Label90Click(TForm1& form) {
    showDiagramPage(form);
    Button4Click(form);
}

void DiagrammQuersummen(TForm1& form) {
    showDiagramPage(form);
    SpeedButton9Click(form);
}

void SpeedButton21Click(TForm1& form) {
    Button2Click(form);
}
void SpeedButton27Click(TForm1& form) {
    Button3Click(form);
}
void SpeedButton28Click(TForm1& form) {
    Button4Click(form);
}

}  // namespace zw
