#include "qt/Widgets.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace zw::qt {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
    QLabel::mouseReleaseEvent(event);
}

bool ModelSpinBox::onArrows(const QPoint& position) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, position, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown;
}

// The press comes before the step it starts, the release after the last step.
void ModelSpinBox::mousePressEvent(QMouseEvent* event) {
    m_arrowPressed = onArrows(event->position().toPoint());
    if (m_arrowPressed && onArrowPress)
        onArrowPress();
    QSpinBox::mousePressEvent(event);
}

void ModelSpinBox::mouseReleaseEvent(QMouseEvent* event) {
    QSpinBox::mouseReleaseEvent(event);
    if (m_arrowPressed && onArrowRelease)
        onArrowRelease();
    m_arrowPressed = false;
}

void ModelSpinBox::stepBy(int steps) {
    if (onStep)
        onStep(steps);
    else
        QSpinBox::stepBy(steps);
}

}  // namespace zw::qt
