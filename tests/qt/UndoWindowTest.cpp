#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "qt/WindowFixture.h"
#include "support/SyntheticDraws.h"

namespace zw {
namespace {

std::vector<TZiehung> History() {
    return test::SyntheticDraws(40, DateFromCivil(2025, 6, 4), 31);
}

QStringList Row(qt::MainWindow& window, int r) {
    QStringList texts;
    for (int field : kTippSchein[static_cast<std::size_t>(r)].fields)
        texts << window.findChild<QLineEdit*>(QString("Edit%1").arg(field))->text();
    return texts;
}

TEST(UndoWindow, CtrlZInATipFieldBringsBackTheRowsBeforeTheCalculation) {
    test::WindowFixture f(History());
    auto* undo = f.window->findChild<QAction*>("Rckgngig1");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    auto* edit = f.window->findChild<QMenu*>("Bearbeiten1");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(undo));
    EXPECT_EQ(undo->text(), "&Rückgängig");

    const int mine[] = {5, 11, 23, 30, 42, 57};
    for (int c = 0; c < 6; ++c)
        f.main->form.SetTipField(kTippSchein[0].fields[static_cast<std::size_t>(c)],
                                 std::to_string(mine[c]));
    f.window->binder().refresh();
    const QStringList before = Row(*f.window, 0);
    QTest::mouseClick(f.window->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
    ASSERT_NE(Row(*f.window, 0), before);

    QApplication::setActiveWindow(f.window.get());
    auto* field = f.window->findChild<QLineEdit*>("Edit1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(*f.window, 0), before);
}

}  // namespace
}  // namespace zw
