/*
 * Shows one TForm6 as a modal dialog: a grid of numbered boxes, each a frame holding a check box
 * and a weight label, above a panel of buttons and a one-line status bar. Every user event goes
 * through forward, which drops events raised while refresh writes model state, runs the model call
 * and then refreshes every widget; the timer's ticks take the same path. The model decides
 * captions, enabled and visible states, which of OK and Rechnen shows, and whether the timer runs.
 * Closing ends in done, which calls FormClose before the base class ends the loop.
 */
#include "qt/Form6Dialog.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/ControlBinder.h"

namespace zw::qt {

namespace {

// Boxes per grid row: number n goes to row (n-1)/7, column (n-1)%7, so 8 lands at row 1, column 0.
constexpr int kPerRow = 7;
// Property that marks the frame, tick and weight of a box with its number, read back by
// eventFilter.
const char* kNumber = "ziehwerkNumber";

// Two system colour constants follow the current palette; any other value is read as 0xRRGGBB, so
// 0xFF8000 gives red 255, green 128, blue 0.
QColor boxColour(Colour colour, const QPalette& palette) {
    if (colour == kClInfoBk)
        return palette.color(QPalette::ToolTipBase);
    if (colour == kClBtnFace)
        return palette.color(QPalette::Window);
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Any button other than right or middle, extra buttons included, counts as left.
MouseButton toModel(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        return MouseButton::Right;
    if (button == Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

void NumberCheckBox::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release of the right button comes here too.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void NumberCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // A left click changes the tick first; its release reaches the model afterwards.
    QCheckBox::mouseReleaseEvent(event);
    // Called for every button, after the base class has toggled the tick and emitted clicked on a
    // left click.
    if (onRelease)
        onRelease(button);
    event->accept();
}

Form6Dialog::Form6Dialog(TForm6& model, MainForm& main, QWidget* parent)
    : QDialog(parent), m_model(model), m_main(main) {
    setObjectName(ToQt(std::string(model.controls.windowName())));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildBoxes());
    layout->addWidget(buildPanel());
    auto* bar = new QStatusBar;
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    m_status = new QLabel;
    m_status->setObjectName("StatusText");
    bar->addWidget(m_status, 1);
    layout->addWidget(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer.setObjectName("Timer1");
    // The interval is set once; refresh starts and stops the timer as the model asks.
    m_timer.setInterval(TForm6::kTimerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { forward([this] { m_model.Timer1Timer(); }); });
    // Fills texts, colours and the visible button before the dialog is shown.
    refresh();
}

QWidget* Form6Dialog::buildBoxes() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setSpacing(4);
    // All weight labels share one width, four digits measured in the dialog's font.
    const int weightWidth = fontMetrics().horizontalAdvance("0000") + 4;
    for (int n = 1; n <= TForm6::kNumbers; ++n) {
        // m_boxes is indexed by the number itself, starting at 1, so slot 0 is not used.
        Box& box = m_boxes[static_cast<std::size_t>(n)];
        box.frame = new QFrame;
        box.frame->setFrameShape(QFrame::StyledPanel);
        box.frame->setAutoFillBackground(true);
        auto* inner = new QHBoxLayout(box.frame);
        inner->setContentsMargins(6, 2, 6, 2);
        const std::string name = "CheckBox" + std::to_string(n);
        box.tick = new NumberCheckBox;
        box.tick->setObjectName(ToQt(name));
        box.tick->setMinimumWidth(box.tick->fontMetrics().horizontalAdvance("00") + 28);
        box.weight = new QLabel;
        box.weight->setObjectName(ToQt("Weight" + std::to_string(n)));
        box.weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box.weight->setMinimumWidth(weightWidth);
        QFont small = box.weight->font();
        // The weight is shown at 85% of the normal size.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        box.weight->setFont(small);
        inner->addWidget(box.tick);
        inner->addWidget(box.weight);
        // All three parts carry the number and the filter, so the mouse entering any part of a box
        // reaches the model.
        for (QWidget* w : {static_cast<QWidget*>(box.frame), static_cast<QWidget*>(box.tick),
                           static_cast<QWidget*>(box.weight)}) {
            w->setProperty(kNumber, n);
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        // On a left click the model first gets SetTicked with the new tick, then the release
        // through onRelease; a right or middle click sends only the release.
        connect(box.tick, &QCheckBox::clicked, this, [this, n](bool ticked) {
            forward([this, n, ticked] { m_model.SetTicked(n, ticked); });
        });
        box.tick->onRelease = [this, n](Qt::MouseButton button) {
            forward([this, n, button] { m_model.CheckBox17MouseDown(n, toModel(button)); });
        };
        grid->addWidget(box.frame, (n - 1) / kPerRow, (n - 1) % kPerRow);
    }
    return area;
}

QAbstractButton* Form6Dialog::button(const char* name) {
    const Control& control = m_model.controls[name];
    QAbstractButton* b = nullptr;
    // SpeedButton1 gets the save icon, any other speed button the open icon.
    if (control.kind() == ControlKind::SpeedButton) {
        auto* tool = new QToolButton;
        tool->setIcon(style()->standardIcon(std::string_view(name) == "SpeedButton1"
                                                ? QStyle::SP_DialogSaveButton
                                                : QStyle::SP_DialogOpenButton));
        b = tool;
    } else {
        auto* push = new QPushButton;
        push->setAutoDefault(false);
        b = push;
    }
    b->setObjectName(name);
    const std::string key(name);
    connect(b, &QAbstractButton::clicked, this, [this, key] {
        // Buttons the model maps to a modal result close the dialog; the others call their own
        // model handler.
        const ModalResult result = TForm6::ResultOf(key);
        if (result != ModalResult::None) {
            close(result);
        } else if (key == "SpeedButton1") {
            // The two speed buttons run their handler inside the main form's Run; BitBtn4's
            // handler is called directly.
            forward([this] { m_main.Run([this] { m_model.SpeedButton1Click(); }); });
        } else if (key == "SpeedButton2") {
            forward([this] { m_main.Run([this] { m_model.SpeedButton2Click(); }); });
        } else if (key == "BitBtn4") {
            forward([this] { m_model.BitBtn4Click(); });
        }
    });
    m_buttons[key] = b;
    return b;
}

QWidget* Form6Dialog::buildPanel() {
    auto* panel = new QFrame;
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(button("SpeedButton1"));
    layout->addWidget(button("SpeedButton2"));
    layout->addStretch(1);
    layout->addWidget(button("BitBtn2"));
    layout->addWidget(button("BitBtn4"));
    // "Rechnen" lies exactly over OK: one place, whichever the mode shows.
    auto* place = new QWidget;
    // Only the current page of the stack is shown, which is why refresh leaves the visibility of
    // BitBtn1 and BitBtn3 alone.
    m_okOrCalculate = new QStackedLayout(place);
    m_okOrCalculate->addWidget(button("BitBtn1"));
    m_okOrCalculate->addWidget(button("BitBtn3"));
    layout->addWidget(place);
    // The four main buttons share one minimum width, measured on the text "00 Stopp", so changing
    // captions do not shift the row.
    const int width = fontMetrics().horizontalAdvance("00 Stopp") + 32;
    for (const char* name : {"BitBtn2", "BitBtn4", "BitBtn1", "BitBtn3"})
        m_buttons[name]->setMinimumWidth(width);
    return panel;
}

void Form6Dialog::forward(const std::function<void()>& event) {
    if (m_refreshing)
        return;  // programmatic changes while showing the model are no events
    // The event runs without a failure net of its own and with no afterEvent hook.
    event();
    refresh();
}

void Form6Dialog::refresh() {
    // Stays set for the whole pass, so any signal raised by the writes below is dropped by
    // forward.
    m_refreshing = true;
    setWindowTitle(ToQt(m_model.Caption));
    for (int n = 1; n <= TForm6::kNumbers; ++n) {
        const Control& control = m_model.CheckBox(n);
        Box& box = m_boxes[static_cast<std::size_t>(n)];
        box.tick->setText(ToQt(control.caption));
        box.tick->setChecked(control.checked);
        box.tick->setToolTip(ToQt(control.hint));
        box.weight->setText(ToQt(m_model.Weight(n)));
        QPalette palette = box.frame->palette();
        palette.setColor(QPalette::Window, boxColour(control.colour, style()->standardPalette()));
        box.frame->setPalette(palette);
    }
    for (auto& [name, b] : m_buttons) {
        const Control& control = m_model.controls[name];
        if (!control.caption.empty())
            b->setText(ToQt(control.caption));
        b->setToolTip(ToQt(control.hint));
        b->setEnabled(control.enabled);
        if (name != "BitBtn1" && name != "BitBtn3")
            b->setVisible(control.visible);
    }
    // Rechnen shows while the model declares BitBtn3 visible, OK otherwise.
    m_okOrCalculate->setCurrentWidget(m_model.controls["BitBtn3"].visible ? m_buttons["BitBtn3"]
                                                                          : m_buttons["BitBtn1"]);
    m_status->setText(ToQt(m_model.StatusBar1));
    // start() restarts a running timer, so it is called only when the state changes; otherwise
    // each refresh would push the next tick back.
    if (m_model.TimerEnabled() && !m_timer.isActive())
        m_timer.start();
    if (!m_model.TimerEnabled() && m_timer.isActive())
        m_timer.stop();
    m_refreshing = false;
}

bool Form6Dialog::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter is used: the model updates the status text for the number under the mouse, and
    // just that label is rewritten, without a full refresh.
    if (event->type() == QEvent::Enter) {
        const QVariant number = watched->property(kNumber);
        if (number.isValid()) {
            m_model.CheckBox1MouseMove(number.toInt());
            m_status->setText(ToQt(m_model.StatusBar1));
        }
    }
    return QDialog::eventFilter(watched, event);
}

ModalResult Form6Dialog::run() {
    // Cancel stands unless close() sets another result, so Escape or the window's close button
    // report Cancel.
    m_result = ModalResult::Cancel;
    exec();
    return m_result;
}

void Form6Dialog::close(ModalResult result) {
    m_result = result;
    // Only Ok counts as accepted; every other result rejects the dialog.
    done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void Form6Dialog::done(int result) {
    // However the dialog closes, the animation stops.
    m_model.FormClose();
    // The refresh after FormClose stops the timer if the model has turned it off, before the modal
    // loop ends.
    refresh();
    QDialog::done(result);
}

}  // namespace zw::qt
