#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

QWidget* showPage(test::WindowFixture& f, const char* page) {
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet6"));
    auto* inner = f.window->findChild<QTabWidget*>("PageControl2");
    QWidget* widget = f.window->findChild<QWidget*>(page);
    inner->setCurrentWidget(widget);
    QApplication::processEvents();
    return widget;
}

QPoint arrow(QSpinBox* spin, QStyle::SubControl which) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.frame = true;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, which, spin).center();
}

TEST(CalculationPages, SpinArrowPressRunsTheInterlock) {
    test::WindowFixture f;
    showPage(f, "TabSheet7");
    f.main->form.SetPosition(16, 4);
    f.window->binder().refresh();
    auto* even = f.window->findChild<QSpinBox*>("UpDown15");
    QTest::mouseClick(even, Qt::LeftButton, {}, arrow(even, QStyle::SC_SpinBoxUp));
    EXPECT_EQ(f.main->form.UpDown(15).max, 2);
    EXPECT_EQ(f.main->form.Pos(15), 2);
    EXPECT_EQ(even->value(), 2);

    // A press on the down arrow at the bottom still narrows the partner's range.
    showPage(f, "TabSheet9");
    auto* overlapMax = f.window->findChild<QSpinBox*>("UpDown3");
    f.main->form.SetPosition(3, 0);
    f.window->binder().refresh();
    QTest::mouseClick(overlapMax, Qt::LeftButton, {}, arrow(overlapMax, QStyle::SC_SpinBoxDown));
    EXPECT_EQ(f.main->form.UpDown(9).max, 0);
}

TEST(CalculationPages, HintOfASpinFieldShowsInTheStatusBar) {
    test::WindowFixture f;
    showPage(f, "TabSheet8");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.window->findChild<QWidget*>("Edit86"), &enter);
    EXPECT_EQ(f.window->findChild<QLabel*>("StatusPanel1")->text(),
              "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
}

// On each page at the default window size every control is shown whole, and none lies over
// another (the cross-sum fields sit in the gaps of their sentence on purpose).
TEST(CalculationPages, NothingOverlapsAndNothingIsCutOff) {
    test::WindowFixture f;
    f.window->resize(f.main->form.width, f.main->form.height);
    for (const char* name : {"TabSheet8", "TabSheet9", "TabSheet7", "TabSheet10"}) {
        QWidget* page = showPage(f, name);
        std::vector<std::pair<std::string, QRect>> placed;
        for (const Control& c : f.main->form.controls.all()) {
            if (c.decl->parent != name)
                continue;
            QWidget* w = f.window->binder().widget(c.name());
            if (!w->isVisible() || c.kind() == ControlKind::Edit)
                continue;
            const QRect rect(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(rect)) << c.name() << " leaves the page";
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << c.name();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << c.name();
            placed.emplace_back(std::string(c.name()), rect);
        }
        EXPECT_GE(placed.size(), 6u) << name;
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const bool inCaption = placed[i].first == "Label42" || placed[j].first == "Label42";
                if (!inCaption) {
                    EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                        << placed[i].first << " and " << placed[j].first << " on " << name;
                }
            }
    }
}

}  // namespace
}  // namespace zw
