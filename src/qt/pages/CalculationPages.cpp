// The page "Berechnung" with its four inner pages. Each page groups its options under the static
// text that introduces them; within a group the options form a grid, so the value fields and the
// diagram buttons line up in columns beside their check boxes.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/pages/CaptionWithFields.h"
#include "qt/pages/Pages.h"

namespace zw::qt {

namespace {

using Cells = std::initializer_list<const char*>;

// A group box whose rows are either one text spanning the width or a row of cells. The widget of
// a cell named "" is left empty.
class Group {
public:
    Group(ControlBinder& b, QVBoxLayout* page) : m_b(b), m_box(new QGroupBox) {
        m_grid = new QGridLayout(m_box);
        m_grid->setHorizontalSpacing(10);
        m_grid->setVerticalSpacing(6);
        page->addWidget(m_box);
    }

    // A static text across the whole group: headings and notes.
    Group& text(const char* name, bool heading = false) {
        auto* label = qobject_cast<QLabel*>(m_b.widget(name));
        label->setWordWrap(true);
        if (heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        m_grid->addWidget(label, m_row++, 0, 1, kColumns);
        return *this;
    }

    Group& row(Cells cells) {
        int column = 0;
        for (const char* name : cells) {
            if (*name)
                m_grid->addWidget(m_b.widget(name), m_row, column, Qt::AlignLeft);
            ++column;
        }
        ++m_row;
        return *this;
    }

    Group& widget(QWidget* w) {
        m_grid->addWidget(w, m_row++, 0, 1, kColumns, Qt::AlignLeft);
        return *this;
    }

    // The last column takes the spare width, so the others stay beside their check boxes.
    void finish() { m_grid->setColumnStretch(kColumns - 1, 1); }

private:
    static constexpr int kColumns = 7;
    ControlBinder& m_b;
    QGroupBox* m_box;
    QGridLayout* m_grid;
    int m_row = 0;
};

QVBoxLayout* pageLayout(ControlBinder& b, const char* page) {
    auto* layout = new QVBoxLayout(b.widget(page));
    layout->setSpacing(10);
    return layout;
}

// The texts that open a diagram look like links (the binder owns their colour).
void clickable(ControlBinder& b, Cells names) {
    for (const char* name : names) {
        QWidget* label = b.widget(name);
        label->setCursor(Qt::PointingHandCursor);
        QFont underlined = label->font();
        underlined.setUnderline(true);
        label->setFont(underlined);
    }
}

void statistical(ControlBinder& b) {
    auto* page = pageLayout(b, "TabSheet8");
    Group(b, page)
        .text("Label81", true)
        .text("Label83")
        .row({"CheckBox2", "UpDown12", "SpeedButton26"})
        .row({"CheckBox14", "UpDown14"})
        .row({"CheckBox10", "UpDown13", "SpeedButton22"})
        .row({"CheckBox1", "CheckBox11", "SpeedButton23"})
        .row({"CheckBox6", "CheckBox12", "SpeedButton24"})
        .row({"CheckBox7", "CheckBox13", "SpeedButton25"})
        .row({"CheckBox19"})
        .text("Label82")
        .finish();
    Group(b, page).text("Label96", true).row({"CheckBox29"}).row({"CheckBox30"}).finish();
    page->addStretch(1);
}

void sheetOptimisation(ControlBinder& b) {
    auto* page = pageLayout(b, "TabSheet9");
    Group(b, page)
        .text("Label84", true)
        .row({"CheckBox3", "UpDown3"})
        .row({"CheckBox24", "UpDown9"})
        .row({"CheckBox27"})
        .finish();
    Group(b, page)
        .text("Label85", true)
        .row({"CheckBox9", "UpDown6", "Label12"})
        .row({"CheckBox34", "UpDown20", "Label6", "UpDown21", "Label7"})
        .row({"CheckBox28", "UpDown17", "Label9", "UpDown18", "Label8"})
        .row({"CheckBox4", "UpDown4"})
        .row({"CheckBox5", "UpDown5"})
        .row({"CheckBox23", "UpDown11"})
        .row({"CheckBox35"})
        .finish();
    page->addStretch(1);
}

void mathematical(ControlBinder& b) {
    auto* page = pageLayout(b, "TabSheet7");
    auto* crossSums = new CaptionWithFields(qobject_cast<QLabel*>(b.widget("Label42")),
                                            {b.widget("UpDown1"), b.widget("UpDown2")});
    Group sums(b, page);
    sums.text("Label86", true).text("Label87").text("Label97");
    auto* line = new QWidget;
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addWidget(crossSums);
    lineLayout->addWidget(b.widget("SpeedButton17"));
    sums.widget(line).text("Label88").finish();

    Group(b, page)
        .row({"CheckBox22", "UpDown10", "SpeedButton29"})
        .row({"CheckBox25", "UpDown15", "SpeedButton31"})
        .row({"CheckBox26", "UpDown16", "SpeedButton32"})
        .finish();

    auto* tripleText = new QWidget;
    auto* tripleLayout = new QHBoxLayout(tripleText);
    tripleLayout->setContentsMargins(0, 0, 0, 0);
    tripleLayout->setSpacing(0);
    tripleLayout->addWidget(b.widget("Label91"));
    tripleLayout->addWidget(b.widget("Label90"));
    tripleLayout->addStretch(1);
    // One sentence in two clickable parts.
    qobject_cast<QLabel*>(b.widget("Label90"))->setWordWrap(false);
    Group(b, page)
        .text("Label89")
        .row({"CheckBox8", "SpeedButton21"})
        .widget(tripleText)
        .row({"CheckBox18", "SpeedButton27", "SpeedButton28"})
        .finish();
    clickable(b, {"Label88", "Label89", "Label91", "Label90"});
    page->addStretch(1);
}

void general(ControlBinder& b) {
    auto* page = pageLayout(b, "TabSheet10");
    Group(b, page)
        .text("Label80", true)
        .row({"CheckBox15"})
        .row({"CheckBox20"})
        .text("Label78")
        .widget(Row(b, {"Label57", "UpDown7", "Label58"}))
        .finish();
    page->addStretch(1);
}

}  // namespace

void BuildCalculationPages(ControlBinder& b) {
    auto* inner = b.as<QTabWidget>("PageControl2");
    for (const char* page : {"TabSheet8", "TabSheet9", "TabSheet7", "TabSheet10"})
        inner->addTab(b.widget(page), QString());
    statistical(b);
    sheetOptimisation(b);
    mathematical(b);
    general(b);
    auto* layout = new QVBoxLayout(b.widget("TabSheet6"));
    layout->addWidget(inner);
}

}  // namespace zw::qt
