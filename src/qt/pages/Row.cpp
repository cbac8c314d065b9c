#include <QHBoxLayout>
#include <QLabel>

#include "form/DrawRound.h"

#include "qt/pages/Pages.h"

namespace zw::qt {

QWidget* Row(ControlBinder& binder, std::initializer_list<const char*> names, bool stretch) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char* name : names)
        layout->addWidget(binder.widget(name));
    if (stretch)
        layout->addStretch(1);
    return row;
}

QWidget* DrawRoundLabel(ControlBinder& binder, const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    MainForm& main = binder.main();
    binder.onRefresh([label, &main] {
        const int round = RoundOfDrawInView(main.form);
        const QString text =
            round > 0 ? QString::fromStdString(RoundText(main.form, round)) : QString();
        if (label->text() != text)
            label->setText(text);
    });
    return label;
}

}  // namespace zw::qt
