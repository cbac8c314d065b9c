#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/pages/Pages.h"

namespace zw::qt {

namespace {

QVBoxLayout* pageLayout(ControlBinder& b, const char* page) {
    auto* layout = new QVBoxLayout(b.widget(page));
    return layout;
}

QGroupBox* group(ControlBinder& b, const char* title,
                 std::initializer_list<std::initializer_list<const char*>> rows) {
    auto* box = new QGroupBox;
    auto* layout = new QVBoxLayout(box);
    if (title) layout->addWidget(b.widget(title));
    for (const auto& row : rows) layout->addWidget(Row(b, row));
    return box;
}

void statistical(ControlBinder& b) {
    auto* layout = pageLayout(b, "TabSheet8");
    layout->addWidget(group(b, "Label81",
                            {{"Label83"},
                             {"CheckBox2", "UpDown12", "SpeedButton26"},
                             {"CheckBox14", "UpDown14"},
                             {"CheckBox10", "UpDown13", "SpeedButton22"},
                             {"CheckBox1", "CheckBox11", "SpeedButton23"},
                             {"CheckBox6", "CheckBox12", "SpeedButton24"},
                             {"CheckBox7", "CheckBox13", "SpeedButton25"},
                             {"CheckBox19"},
                             {"Label82"}}));
    layout->addWidget(group(b, "Label96", {{"CheckBox29"}, {"CheckBox30"}}));
    layout->addStretch(1);
}

void sheetOptimisation(ControlBinder& b) {
    auto* layout = pageLayout(b, "TabSheet9");
    layout->addWidget(group(b, "Label84",
                            {{"CheckBox3", "UpDown3"}, {"CheckBox24", "UpDown9"}, {"CheckBox27"}}));
    layout->addWidget(group(b, "Label85",
                            {{"CheckBox9", "UpDown6", "Label12"},
                             {"CheckBox34", "UpDown20", "Label6", "UpDown21", "Label7"},
                             {"CheckBox28", "UpDown17", "Label9", "UpDown18", "Label8"},
                             {"CheckBox4", "UpDown4"},
                             {"CheckBox5", "UpDown5"},
                             {"CheckBox23", "UpDown11"},
                             {"CheckBox35"}}));
    layout->addStretch(1);
}

void mathematical(ControlBinder& b) {
    auto* layout = pageLayout(b, "TabSheet7");
    layout->addWidget(group(b, "Label86",
                            {{"Label87"},
                             {"Label97"},
                             {"Label42", "UpDown1", "UpDown2", "SpeedButton17"},
                             {"Label88"}}));
    layout->addWidget(group(b, nullptr,
                            {{"CheckBox22", "UpDown10", "SpeedButton29"},
                             {"CheckBox25", "UpDown15", "SpeedButton31"},
                             {"CheckBox26", "UpDown16", "SpeedButton32"}}));
    layout->addWidget(group(b, "Label89",
                            {{"CheckBox8", "SpeedButton21"},
                             {"Label91"},
                             {"Label90"},
                             {"CheckBox18", "SpeedButton27", "SpeedButton28"}}));
    layout->addStretch(1);
}

void general(ControlBinder& b) {
    auto* layout = pageLayout(b, "TabSheet10");
    layout->addWidget(group(b, "Label80",
                            {{"CheckBox15"},
                             {"CheckBox20"},
                             {"Label78"},
                             {"Label57", "UpDown7", "Label58"}}));
    layout->addStretch(1);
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
