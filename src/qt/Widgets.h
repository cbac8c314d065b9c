#pragma once
// Small widgets the binder needs: a label that can be clicked, and a spin box that hands its
// arrow clicks to the model, so the spin buttons' interlocks run before and after each step.
#include <QLabel>
#include <QSpinBox>
#include <functional>

namespace zw::qt {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class ModelSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    std::function<void(int)> onStep;  // the model steps; the box only shows the result

    void stepBy(int steps) override;
};

}  // namespace zw::qt
