/*
 * Builds a modal draw-entry dialog from the controls of one TForm3. Each make call creates a
 * widget suited to the control's kind, fills it from the control's state and records it under the
 * control's name so later steps can find it. The constructor lays out the date, the number row,
 * two digit rows, the check box and OK/Cancel, then applies each control's visibility. On OK,
 * accept copies the widget values back into the model through store and closes only if the model
 * reports no problem; run turns the modal loop's result into a ModalResult.
 */
#include "qt/Form3Dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "draws/Dates.h"

namespace zw::qt {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QDate toQDate(double date) {
    const CivilDate c = CivilFromDate(date);
    return QDate(c.year, c.month, c.day);
}

}  // namespace

Form3Dialog::Form3Dialog(TForm3& model, QWidget* parent) : QDialog(parent), m_model(model) {
    setObjectName(q(std::string(model.controls.windowName())));
    setWindowTitle(q(model.Caption));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(make("DateTimePicker1"));
    dateRow->addStretch(1);
    layout->addLayout(dateRow);
    layout->addWidget(numbersRow());
    layout->addWidget(digitsRow("Label3", "S77_", 7));
    layout->addWidget(digitsRow("Label4", "SS_", 6));
    layout->addWidget(make("CheckBox1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = qobject_cast<QPushButton*>(make("BitBtn2"));
    auto* cancel = qobject_cast<QPushButton*>(make("BitBtn1"));
    // With autoDefault off on both buttons, OK stays the default, so Enter in any field runs
    // accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // SetFixedSize locks the dialog to its layout's size hint, so a hidden row shrinks the window
    // instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Visibility is set only after every widget exists; a control without an entry in the map is
    // skipped.
    for (const Control& c : m_model.controls.all())
        if (const auto it = m_widgets.find(c.name()); it != m_widgets.end())
            it->second->setVisible(c.visible);
}

QWidget* Form3Dialog::make(const std::string& name) {
    const Control& c = m_model.controls[name];
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::DatePicker: {
            auto* picker = new QDateEdit;
            picker->setCalendarPopup(true);
            picker->setDisplayFormat("dd.MM.yyyy");
            picker->setMinimumDate(toQDate(c.minDate));
            picker->setDate(toQDate(c.date));
            w = picker;
            break;
        }
        case ControlKind::UpDown: {
            auto* spin = new QSpinBox;
            spin->setRange(c.min, c.max);
            spin->setValue(c.position);
            spin->setAlignment(Qt::AlignRight);
            // Room for three digits plus the arrow buttons.
            spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance("000") + 36);
            // The number field the up-down belongs to is the spin box's text.
            spin->findChild<QLineEdit*>()->setObjectName(q(std::string(c.decl->buddy)));
            w = spin;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(q(c.text));
            // Wide enough for three characters.
            edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("000") + 12);
            w = edit;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(q(c.caption));
            box->setChecked(c.checked);
            w = box;
            break;
        }
        case ControlKind::BitBtn: {
            auto* button = new QPushButton(q(c.caption));
            button->setAutoDefault(false);
            // Both buttons get at least the width of the caption "Abbrechen", so OK and Abbrechen
            // come out the same size.
            button->setMinimumWidth(button->fontMetrics().horizontalAdvance("Abbrechen") + 32);
            w = button;
            break;
        }
        default:
            // Labels and every other kind fall back to a plain caption label.
            w = new QLabel(q(c.caption));
            break;
    }
    w->setObjectName(q(name));
    w->setToolTip(q(c.hint));
    // The map is keyed by control name; a second make of the same name would replace the first
    // entry.
    m_widgets[name] = w;
    return w;
}

QWidget* Form3Dialog::numbersRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // UpDown1 to UpDown6 sit side by side; UpDown7 and UpDown8 each follow their own label.
    for (int n = 1; n <= 6; ++n)
        layout->addWidget(make("UpDown" + std::to_string(n)));
    layout->addSpacing(12);
    layout->addWidget(make("Label1"));
    layout->addWidget(make("UpDown7"));
    layout->addSpacing(12);
    layout->addWidget(make("Label2"));
    layout->addWidget(make("UpDown8"));
    layout->addStretch(1);
    return row;
}

QWidget* Form3Dialog::digitsRow(const char* label, const char* prefix, int count) {
    auto* row = new QWidget;
    row->setObjectName(q(std::string(label) + "Row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(make(label));
    // For example, prefix "S77_" with count 7 makes S77_1 through S77_7.
    for (int n = 1; n <= count; ++n)
        layout->addWidget(make(prefix + std::to_string(n)));
    layout->addStretch(1);
    // A row of hidden fields takes no room.
    row->setVisible(m_model.controls[label].visible);
    return row;
}

void Form3Dialog::store() {
    const QDate date = qobject_cast<QDateEdit*>(m_widgets["DateTimePicker1"])->date();
    // The picked calendar date goes back to the model as a serial date.
    m_model.DateTimePicker1().date = DateFromCivil(date.year(), date.month(), date.day());
    for (int n = 1; n <= 8; ++n) {
        auto* spin = qobject_cast<QSpinBox*>(m_widgets["UpDown" + std::to_string(n)]);
        // interpretText takes text typed but not yet confirmed, so value() matches what the player
        // sees.
        spin->interpretText();
        // Positions are passed with the 1-based index of the up-down.
        m_model.SetPosition(n, spin->value());
    }
    // The digit fields; the number fields follow their up-downs.
    for (auto& [name, widget] : m_widgets)
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            m_model.controls[name].text = edit->text().toStdString();
    m_model.CheckBox1().checked = qobject_cast<QCheckBox*>(m_widgets["CheckBox1"])->isChecked();
}

void Form3Dialog::accept() {
    store();
    // The model judges the values just stored; on a problem they stay stored and the dialog stays
    // open for a correction.
    if (const auto problem = m_model.Problem()) {
        QMessageBox::warning(this, windowTitle(), q(*problem));
        return;
    }
    QDialog::accept();
}

ModalResult Form3Dialog::run() {
    // Any way of closing other than an accepted OK counts as Cancel.
    return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

}  // namespace zw::qt
