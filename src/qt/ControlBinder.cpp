#include "qt/ControlBinder.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "qt/Widgets.h"
#include "qt/chart/ChartView.h"

namespace zw::qt {

namespace {

const char* kControlName = "ziehwerkControl";

QDate toQDate(double date) {
    const CivilDate c = CivilFromDate(date);
    return QDate(c.year, c.month, c.day);
}

double fromQDate(const QDate& date) {
    return DateFromCivil(date.year(), date.month(), date.day());
}

QColor toQColor(Colour colour) {
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

void setTextIfChanged(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

}  // namespace

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

ControlBinder::ControlBinder(MainForm& main, QObject* parent) : QObject(parent), m_main(main) {}

void ControlBinder::forward(const std::function<void()>& event) {
    if (m_refreshing)
        return;  // programmatic changes while showing the model are no events
    // The model catches the failures of its operations; this catches those of the events that
    // set values without an operation (typing, a date), so no fault ends the program.
    m_main.Run(event);
    refresh();
    if (afterEvent)
        afterEvent();
}

void ControlBinder::click(const std::string& name) {
    if (m_refreshing)
        return;
    // A date typed into a picker counts as soon as a button reads it, not only after Enter or
    // Tab: every button works on the date the player sees, or the picker says it is no date.
    for (const auto& [control, w] : m_widgets)
        if (auto* picker = qobject_cast<ModelDateEdit*>(w.data());
            picker && !picker->takeShownText())
            return;
    forward([this, name] { m_main.Click(name); });
}

QWidget* ControlBinder::widget(std::string_view name) {
    if (const auto it = m_widgets.find(name); it != m_widgets.end() && it->second)
        return it->second;
    const Control& control = m_main.form[name];
    // The buddy edit of a spin field lives inside the spin box of its up-down.
    if (control.kind() == ControlKind::Edit) {
        if (Control* upDown = m_main.form.UpDownOf(name)) {
            auto* spin = qobject_cast<QSpinBox*>(widget(upDown->name()));
            QLineEdit* edit = spin->findChild<QLineEdit*>();
            edit->setObjectName(ToQt(std::string(name)));
            // The field's hint shows in the status bar while the mouse is over its text.
            edit->setProperty(kControlName, ToQt(std::string(name)));
            edit->installEventFilter(this);
            m_widgets[std::string(name)] = edit;
            return edit;
        }
    }
    QWidget* w = create(control);
    w->setObjectName(ToQt(std::string(name)));
    w->setProperty(kControlName, ToQt(std::string(name)));
    w->installEventFilter(this);
    w->setMouseTracking(true);
    m_widgets[std::string(name)] = w;
    if (control.kind() == ControlKind::UpDown && !control.decl->buddy.empty())
        widget(control.decl->buddy);
    show(control, w);
    return w;
}

QWidget* ControlBinder::create(const Control& control) {
    const std::string name(control.name());
    switch (control.kind()) {
        case ControlKind::Label: {
            auto* label = new ClickableLabel;
            label->onClick = [this, name] { click(name); };
            if (control.caption.size() > 60)
                label->setWordWrap(true);
            return label;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox;
            connect(box, &QCheckBox::clicked, this, [this, name](bool checked) {
                forward([this, name, checked] { m_main.SetChecked(name, checked); });
            });
            return box;
        }
        case ControlKind::Button:
        case ControlKind::BitBtn: {
            auto* button = new QPushButton;
            connect(button, &QPushButton::clicked, this, [this, name] { click(name); });
            return button;
        }
        case ControlKind::SpeedButton: {
            auto* button = new QToolButton;
            if (control.caption.empty())
                button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
            connect(button, &QToolButton::clicked, this, [this, name] { click(name); });
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit;
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                forward([this, name, text] { m_main.TextChanged(name, text.toStdString()); });
            });
            if (IsTipField(name)) {
                edit->setAlignment(Qt::AlignCenter);
                edit->setMaxLength(3);
                edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000") + 18);
            }
            return edit;
        }
        case ControlKind::UpDown: {
            auto* spin = new ModelSpinBox;
            spin->setRange(control.decl->min, control.decl->max);
            spin->setKeyboardTracking(false);
            spin->onStep = [this, name](int steps) {
                forward([this, name, steps] { m_main.SpinStep(name, steps); });
            };
            spin->onArrowPress = [this, name] {
                forward([this, name] { m_main.SpinMouseDown(name); });
            };
            spin->onArrowRelease = [this, name] {
                forward([this, name] { m_main.SpinMouseUp(name); });
            };
            const std::string buddy(control.decl->buddy);
            connect(spin, &QSpinBox::editingFinished, this, [this, spin, buddy] {
                const std::string text = spin->findChild<QLineEdit*>()->text().toStdString();
                forward([this, buddy, text] { m_main.TextChanged(buddy, text); });
            });
            return spin;
        }
        case ControlKind::DatePicker: {
            auto* picker = new ModelDateEdit;
            picker->setCalendarPopup(true);
            picker->setDisplayFormat("dd.MM.yyyy");
            picker->setMinimumDate(toQDate(kEarliestPickerDate));
            // A date reaches the model when the typing ends: every key of "01.01.2026" as a
            // date of its own would be shown back into the field while it is typed.
            picker->setKeyboardTracking(false);
            picker->onRefused = [this](const QString& typed) {
                forward([this, typed] { m_main.DateRefused(typed.toStdString()); });
            };
            connect(picker, &QDateEdit::dateChanged, this, [this, name](const QDate& date) {
                forward([this, name, date] { m_main.SetDate(name, fromQDate(date)); });
            });
            return picker;
        }
        case ControlKind::PageControl:
            return new QTabWidget;
        case ControlKind::StatusBar: {
            auto* bar = new QStatusBar;
            // Two sunken panels: the transfer status takes a third, results and hints the rest.
            for (int panel = 0; panel < 2; ++panel) {
                auto* text = new ElidingLabel;
                text->setObjectName(QString("StatusPanel%1").arg(panel));
                text->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                text->setMinimumWidth(120);
                text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                bar->addWidget(text, panel == 0 ? 1 : 2);
            }
            return bar;
        }
        case ControlKind::Memo:
            return new QPlainTextEdit;
        case ControlKind::Panel: {
            auto* frame = new QFrame;
            frame->setFrameShape(QFrame::StyledPanel);
            return frame;
        }
        case ControlKind::Chart:
            return new ChartView(m_main.form.Chart1);
        default:
            return new QWidget;
    }
}

void ControlBinder::show(const Control& c, QWidget* w) {
    const QString caption = ToQt(c.caption);
    const QString hint = ToQt(c.hint);
    if (w->toolTip() != hint)
        w->setToolTip(hint);
    // A widget without a parent would open as a window of its own.
    if (c.kind() != ControlKind::TabSheet && w->parentWidget() &&
        w->isVisibleTo(w->parentWidget()) != c.visible)
        w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != caption)
            label->setText(caption);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         c.fontColour == kClWindowText
                             ? w->style()->standardPalette().color(QPalette::WindowText)
                             : toQColor(c.fontColour));
        label->setPalette(palette);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setText(caption);
        box->setChecked(c.checked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!caption.isEmpty())
            button->setText(caption);
        // A button the page made checkable shows a state of the model (the chart in view).
        if (button->isCheckable())
            button->setChecked(c.checked);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        if (spin->value() != c.position)
            spin->setValue(c.position);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        setTextIfChanged(edit, ToQt(c.text));
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, c.colour == kClWindow
                                             ? w->style()->standardPalette().color(QPalette::Base)
                                             : toQColor(c.colour));
        edit->setPalette(palette);
    } else if (auto* picker = qobject_cast<QDateEdit*>(w)) {
        const QDate date = toQDate(c.date);
        if (picker->date() != date)
            picker->setDate(date);
    } else if (auto* chart = dynamic_cast<ChartView*>(w)) {
        chart->showModel();
    } else if (auto* bar = qobject_cast<QStatusBar*>(w)) {
        for (int panel = 0; panel < 2; ++panel)
            if (auto* text = bar->findChild<QLabel*>(QString("StatusPanel%1").arg(panel))) {
                const QString shown = ToQt(m_main.form.StatusBar1[static_cast<std::size_t>(panel)]);
                text->setText(shown);
                text->setToolTip(shown);  // the whole text, when the panel is too narrow
                // The transfer status is short and read at a glance: it keeps its whole width
                // when progress bars join the status bar, up to a third of the window; a
                // longer text (an error naming a long server address) is cut, never widening
                // the window.
                if (panel == 0) {
                    const int whole = text->fontMetrics().horizontalAdvance(shown) +
                                      2 * text->frameWidth() + 2 * text->margin() + 8;
                    const QWidget* window = bar->window();
                    const int most = std::max(120, window ? window->width() / 3 : 400);
                    text->setMinimumWidth(std::clamp(whole, 120, most));
                }
            }
    }
    if (c.kind() == ControlKind::TabSheet) {
        // The page's caption is its tab's text.
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                const int index = tabs->indexOf(w);
                if (index >= 0) {
                    tabs->setTabText(index, caption);
                    tabs->setTabToolTip(index, hint);
                }
            }
    }
}

QAction* ControlBinder::action(std::string_view name) {
    if (const auto it = m_actions.find(name); it != m_actions.end())
        return it->second;
    const Control& control = m_main.form[name];
    auto* a = new QAction(this);
    a->setObjectName(ToQt(std::string(name)));
    if (!control.decl->shortcut.empty())
        a->setShortcut(QKeySequence(ToQt(std::string(control.decl->shortcut))));
    const std::string key(name);
    connect(a, &QAction::triggered, this, [this, key] { click(key); });
    m_actions[key] = a;
    showAction(control, a);
    return a;
}

void ControlBinder::adoptMenu(std::string_view name, QMenu* menu) {
    menu->setToolTipsVisible(true);  // the hints of menu items come from the language files too
    QAction* a = menu->menuAction();
    m_actions[std::string(name)] = a;
    showAction(m_main.form[name], a);
}

void ControlBinder::showAction(const Control& c, QAction* a) {
    a->setText(ToQt(c.caption));
    a->setToolTip(ToQt(c.hint));
    a->setCheckable(c.checked || a->isCheckable());
    a->setChecked(c.checked);
    a->setEnabled(c.enabled);
}

void ControlBinder::refresh() {
    m_refreshing = true;
    for (auto& [name, w] : m_widgets)
        if (w)
            show(m_main.form[name], w);
    for (auto& [name, a] : m_actions)
        showAction(m_main.form[name], a);
    for (const auto& show : m_extraViews)
        show();
    m_refreshing = false;
}

bool ControlBinder::eventFilter(QObject* watched, QEvent* event) {
    const QVariant name = watched->property(kControlName);
    if (name.isValid()) {
        const std::string control = name.toString().toStdString();
        if (event->type() == QEvent::Enter) {
            m_main.MouseMove(control);
            if (auto* bar = widget("StatusBar1"))
                show(m_main.form["StatusBar1"], bar);
        } else if (event->type() == QEvent::FocusOut && IsTipField(control)) {
            forward([this, control] { m_main.FieldExit(control); });
        } else if (event->type() == QEvent::ShortcutOverride && IsTipField(control)) {
            // A tip field with nothing of its own to undo leaves Ctrl+Z to "Rückgängig", which
            // brings back the rows of the sheet.
            auto* key = static_cast<QKeyEvent*>(event);
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (key->matches(QKeySequence::Undo) && edit && !edit->isUndoAvailable())
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::vector<std::string> ControlBinder::unplaced() const {
    std::vector<std::string> names;
    for (const auto& [name, w] : m_widgets)
        if (w && !w->parentWidget() && m_main.form[name].kind() != ControlKind::StatusBar)
            names.push_back(name);
    for (const Control& c : m_main.form.controls.all())
        if (c.kind() != ControlKind::MenuItem && !m_widgets.count(c.name()))
            names.push_back(std::string(c.name()));
    return names;
}

}  // namespace zw::qt
