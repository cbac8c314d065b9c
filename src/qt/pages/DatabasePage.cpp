#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "qt/pages/Pages.h"

namespace zw::qt {

void BuildDatabasePage(ControlBinder& b) {
    auto* layout = new QVBoxLayout(b.widget("TabSheet2"));

    auto* view = new QGroupBox;
    auto* viewLayout = new QVBoxLayout(view);
    auto* drawLabel = b.widget("Label29");
    QFont big = drawLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    drawLabel->setFont(big);
    auto* drawLine = new QHBoxLayout;
    drawLine->addWidget(drawLabel);
    drawLine->addWidget(DrawRoundLabel(b, "DrawRoundDatabase"));
    drawLine->addStretch(1);
    viewLayout->addLayout(drawLine);
    viewLayout->addWidget(Row(b, {"Label11", "DateTimePicker1", "SpeedButton5"}));
    layout->addWidget(view);

    auto* data = new QGroupBox;
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(Row(b, {"BitBtn1", "BitBtn8", "BitBtn6"}));
    layout->addWidget(data);

    auto* statistics = new QGroupBox;
    auto* statisticsLayout = new QVBoxLayout(statistics);
    statisticsLayout->addWidget(Row(b, {"Button2", "Button3", "Button4", "Button5", "Button8"}));
    statisticsLayout->addWidget(Row(b, {"Button9", "Button10", "Button11"}));
    layout->addWidget(statistics);

    auto* analyses = new QGroupBox;
    auto* analysesLayout = new QVBoxLayout(analyses);
    analysesLayout->addWidget(b.widget("Label98"));
    analysesLayout->addWidget(Row(b, {"BitBtn9", "CheckBox31", "CheckBox36"}));
    analysesLayout->addWidget(b.widget("Label99"));
    analysesLayout->addWidget(Row(b, {"BitBtn19"}));
    layout->addWidget(analyses);
    layout->addWidget(b.widget("Memo1"));
    layout->addWidget(b.widget("RichEdit1"));
    layout->addStretch(1);
}

}  // namespace zw::qt
