#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "draws/TippSchein.h"
#include "qt/pages/Pages.h"

namespace zw::qt {

namespace {

std::string name(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

QWidget* drawPanel(ControlBinder& b) {
    auto* panel = b.widget("Panel1");
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(b.widget("CheckBox16"));
    layout->addWidget(b.widget("CheckBox17"));
    layout->addSpacing(24);
    // The draw in view between the two step buttons, kept together as one group.
    layout->addWidget(b.widget("SpeedButton6"));
    auto* draw = b.widget("Label35");
    QFont bold = draw->font();
    bold.setBold(true);
    draw->setFont(bold);
    draw->setMinimumWidth(
        draw->fontMetrics().horizontalAdvance("Sa 05.03.16     33  44  55  11  22  59 B:59"));
    layout->addWidget(draw);
    layout->addWidget(DrawRoundLabel(b, "DrawRoundTip"));
    layout->addSpacing(12);
    layout->addWidget(b.widget("Label13"));
    layout->addWidget(b.widget("SpeedButton7"));
    layout->addSpacing(24);
    layout->addWidget(b.widget("SpeedButton10"));  // new draws from the update service
    layout->addStretch(1);
    return panel;
}

QWidget* sheet(ControlBinder& b) {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    for (int r = 0; r < kTippRows; ++r) {
        const TippRow& row = kTippSchein[static_cast<std::size_t>(r)];
        grid->addWidget(b.widget(name("Label", row.rowLabel)), r, 0);
        for (int c = 0; c < 6; ++c)
            grid->addWidget(b.widget(name("Edit", row.fields[c])), r, 1 + c);
        grid->addWidget(b.widget("Tipp" + std::to_string(row.editButton) + "Edit"), r, 7);
        auto* hits = b.widget(name("Label", row.hitsLabel));
        hits->setMinimumWidth(hits->fontMetrics().horizontalAdvance("6 + B") + 8);
        grid->addWidget(hits, r, 8);
        auto* sum = b.widget(name("Label", row.sumLabel));
        sum->setMinimumWidth(sum->fontMetrics().horizontalAdvance("000") + 8);
        grid->addWidget(sum, r, 9);
    }
    grid->setColumnStretch(10, 1);
    return box;
}

QWidget* actions(ControlBinder& b) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(Row(b, {"Label20", "UpDown8"}));
    const auto button = [&](const char* name) {
        QWidget* w = b.widget(name);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(w);
    };
    for (const char* name : {"BitBtn4", "Warenkorb", "BitBtn7", "SpeedButton13"})
        button(name);
    // The tip file's save and load glyphs side by side.
    auto* files = new QWidget;
    auto* filesLayout = new QHBoxLayout(files);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, icon] : {std::pair{"SpeedButton15", QStyle::SP_DialogSaveButton},
                                     std::pair{"SpeedButton16", QStyle::SP_DialogOpenButton}}) {
        auto* glyph = b.as<QToolButton>(name);
        glyph->setIcon(glyph->style()->standardIcon(icon));
        glyph->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        filesLayout->addWidget(glyph);
    }
    layout->addWidget(files);
    layout->addSpacing(12);
    for (const char* name : {"SpeedButton4", "Button6", "SpeedButton11"})
        button(name);
    layout->addWidget(b.widget("CheckBox32"));
    layout->addStretch(1);
    return column;
}

QWidget* brand(ControlBinder& b) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [panel, label] : {std::pair{"Panel8", "Label43"}, {"Panel9", "Label44"}}) {
        auto* p = b.widget(panel);
        auto* inner = new QHBoxLayout(p);
        inner->addWidget(b.widget(label));
        layout->addWidget(p, 1);
    }
    return row;
}

}  // namespace

void BuildTipPage(ControlBinder& b) {
    auto* page = b.widget("TabSheet1");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(drawPanel(b));
    auto* middle = new QHBoxLayout;
    // The odds of the rows under the sheet, as wide as it: four columns of figures and sentences
    // that need the room.
    auto* left = new QVBoxLayout;
    left->addWidget(sheet(b));
    left->addWidget(OddsPanelBox(b), 1);
    middle->addLayout(left, 1);
    middle->addWidget(actions(b));
    layout->addLayout(middle, 1);
    layout->addWidget(brand(b));
}

}  // namespace zw::qt
