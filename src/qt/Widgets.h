#pragma once
// Small widgets the binder needs: a label that can be clicked, and a spin box that hands its
// arrow clicks to the model, so the spin buttons' interlocks run before and after each step.
#include <QDateEdit>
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

// A status panel: one line, cut with "…" where the panel is too narrow, so a long text never
// widens the window. The whole text stays the label's text (and its tooltip).
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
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

// A date picker whose date can be typed whole. The picker hands a typed date over when the typing
// ends (Enter, leaving the field), not at every key, and says when what was typed is no date it
// can take (31.02.2026, a date before its earliest).
class ModelDateEdit : public QDateEdit {
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;
    std::function<void(const QString& typed)> onRefused;

    // Takes the date the field shows, typed but not yet confirmed with Enter or Tab, as a button
    // is about to read it. False (after onRefused) when the text is no date the picker can take.
    bool takeShownText();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the keys typed since the typing began make a whole date the picker cannot take.
    // Qt would quietly make another date of it (31.02. becomes 28.02.): the picker goes back to
    // its date before the typing instead, and onRefused says so.
    bool refuseTyped();
    QString m_typed;
    QDate m_before;
};

}  // namespace zw::qt
