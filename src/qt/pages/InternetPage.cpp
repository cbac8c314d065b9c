#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "qt/pages/Pages.h"

namespace zw::qt {

void BuildInternetPage(ControlBinder& b) {
    auto* layout = new QVBoxLayout(b.widget("TabSheet3"));

    auto* connection = new QGroupBox;
    auto* form = new QFormLayout(connection);
    form->addRow(b.widget("Label14"), b.widget("ProxyHostEdit"));
    form->addRow(b.widget("Label15"), b.widget("ProxyPortEdit"));
    form->addRow(b.widget("Label16"), b.widget("UpdateServer"));
    layout->addWidget(connection);

    auto* fees = new QGroupBox;
    auto* feeForm = new QFormLayout(fees);
    feeForm->addRow(b.widget("Label17"), b.widget("Edit81"));
    feeForm->addRow(b.widget("Label18"), b.widget("Edit82"));
    layout->addWidget(fees);

    auto* links = new QGroupBox;
    auto* linkLayout = new QVBoxLayout(links);
    for (const char* name :
         {"Label52", "Label54", "Label56", "Label1", "Label2", "Label3", "Label4"}) {
        auto* label = b.widget(name);
        label->setCursor(Qt::PointingHandCursor);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        linkLayout->addWidget(label);
    }
    layout->addWidget(links);
    layout->addStretch(1);
}

}  // namespace zw::qt
