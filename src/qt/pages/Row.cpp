#include <QHBoxLayout>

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

}  // namespace zw::qt
