#include "qt/Widgets.h"

#include <QMouseEvent>

namespace zw::qt {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
    QLabel::mouseReleaseEvent(event);
}

void ModelSpinBox::stepBy(int steps) {
    if (onStep)
        onStep(steps);
    else
        QSpinBox::stepBy(steps);
}

}  // namespace zw::qt
