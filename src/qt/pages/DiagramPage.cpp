#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/pages/Pages.h"
#include "qt/pages/TextLabels.h"

namespace zw::qt {

void BuildDiagramPage(ControlBinder& b) {
    auto* toolbar = b.widget("Panel5");
    auto* bar = new QHBoxLayout(toolbar);
    // Checkable: the model marks the button of the chart in view.
    for (const char* name : {"SpeedButton200", "SpeedButton900", "SpeedButton1", "SpeedButton3",
                             "SpeedButton2", "SpeedButton9", "SpeedButton1000"}) {
        auto* button = b.as<QToolButton>(name);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
    }
    bar->addStretch(1);
    bar->addWidget(b.widget("Label10"));
    bar->addWidget(b.widget("DateTimePicker2"));

    auto* layout = new QVBoxLayout(b.widget("TabSheet5"));
    layout->addWidget(toolbar);
    layout->addWidget(b.widget("Chart1"), 1);

    // The figures of the tests of chance, under the chart while it shows them.
    QLabel* note = SelectableLabel("RandomnessNote");
    note->hide();
    layout->addWidget(note);
    MainForm& main = b.main();
    b.onRefresh([note, &main] { ShowText(note, main.form.Chart1.Note); });
}

}  // namespace zw::qt
