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
    // A mouse button pressed or released on the arrows (not in the text).
    std::function<void()> onArrowPress;
    std::function<void()> onArrowRelease;

    void stepBy(int steps) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool onArrows(const QPoint& position) const;
    bool m_arrowPressed = false;
};

}  // namespace zw::qt
