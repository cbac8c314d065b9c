#include "qt/Widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace zw::qt {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
    QLabel::mouseReleaseEvent(event);
}

QSize ElidingLabel::minimumSizeHint() const {
    const QMargins frame = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")) + frame.left() + frame.right() +
                2 * margin(),
            QLabel::minimumSizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the sunken frame; the text is drawn here, cut to fit
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin() + 2, margin(), -margin() - 2, -margin());
    const QString line = text().simplified();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(line, Qt::ElideRight, room.width()));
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

bool ModelDateEdit::refuseTyped() {
    const QString typed = m_typed;
    m_typed.clear();
    if (typed.size() != 10)
        return false;  // not a whole date: the picker's own sections decide
    const QDate date = QDate::fromString(typed, "dd.MM.yyyy");
    if (date.isValid() && date >= minimumDate() && date <= maximumDate())
        return false;
    setDate(m_before);
    if (onRefused)
        onRefused(typed);
    return true;
}

bool ModelDateEdit::takeShownText() {
    if (m_typed.isEmpty() && !lineEdit()->isModified())
        return true;  // nothing typed since the picker last took a date
    const QDate kept = date();
    // Shows the date the model holds again, so the field shows what the buttons read.
    const auto showKept = [&] {
        const QSignalBlocker quiet(this);
        setDate(kept.addDays(kept > minimumDate() ? -1 : 1));
        setDate(kept);
    };
    if (refuseTyped()) {  // a whole date typed that the picker cannot take
        showKept();
        return false;
    }
    const QString shown = lineEdit()->text();
    if (shown == kept.toString(displayFormat()))
        return true;
    const QDate typed = QDate::fromString(shown, displayFormat());
    if (typed.isValid() && typed >= minimumDate() && typed <= maximumDate()) {
        setDate(typed);  // dateChanged hands it to the model
        return true;
    }
    showKept();
    if (onRefused)
        onRefused(shown);
    return false;
}

void ModelDateEdit::focusOutEvent(QFocusEvent* event) {
    refuseTyped();
    QDateEdit::focusOutEvent(event);
}

void ModelDateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (refuseTyped()) {
            event->accept();
            return;
        }
    }
    // The picker takes typing section by section. A whole date typed over the whole text would
    // land digit by digit in whatever section the cursor is in; start it in the day instead,
    // so "01.01.2026" fills day, month and year in turn.
    const QString text = event->text();
    const bool selectAll = event->matches(QKeySequence::SelectAll);
    const bool typedOverAll = lineEdit()->hasSelectedText() &&
                              lineEdit()->selectedText() == lineEdit()->text() && !text.isEmpty() &&
                              text[0].isDigit();
    if (selectAll || typedOverAll) {
        m_typed.clear();
        setCurrentSection(QDateTimeEdit::DaySection);
        setSelectedSection(QDateTimeEdit::DaySection);
        if (selectAll) {
            event->accept();
            return;
        }
    }
    if (!text.isEmpty() && (text[0].isDigit() || text == ".")) {
        if (m_typed.isEmpty())
            m_before = date();
        m_typed += text;
    }
    // A section filled completely moves on by itself; the "." typed after it is then the one
    // already passed, not a wish to skip the next section.
    const int cursor = lineEdit()->cursorPosition();
    if (text == "." && cursor > 0 && lineEdit()->text().at(cursor - 1) == '.') {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace zw::qt
