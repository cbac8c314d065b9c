#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "qt/WindowFixture.h"

namespace zw {
namespace {

TEST(MainWindow, SixPagesMenuAndEveryControlPlaced) {
    test::WindowFixture f;
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    EXPECT_EQ(captions, QStringList({"Lottotipp", "Berechnung", "Systeme", "Meine Scheine",
                                     "Diagramm", "Datenbank", "Internet-Optionen"}));
    auto* inner = f.window->findChild<QTabWidget*>("PageControl2");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->tabText(1), "Schein Optimierung");
    EXPECT_EQ(f.window->windowTitle(), "Briskos Ziehwerk  6 from 59 UK National Lottery");
    QStringList menus;
    for (const QAction* menu : f.window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&Datei", "&Bearbeiten", "Sprache/Language/Langue", "&Hilfe"}));
    EXPECT_EQ(f.window->binder().unplaced(), std::vector<std::string>{"Memo2"});
}

TEST(MainWindow, WidgetsShowAndChangeTheModel) {
    test::WindowFixture f;
    auto* box = f.window->findChild<QCheckBox*>("CheckBox27");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden");
    box->click();
    EXPECT_TRUE(f.main->form.Checked(27));

    auto* field = f.window->findChild<QLineEdit*>("Edit7");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, "5");
    EXPECT_EQ(f.main->form.Edit(7).text, "5");
    QTest::keyClicks(field, "9");
    EXPECT_EQ(field->text(), "59");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "0");  // 50
    EXPECT_EQ(f.main->form.Edit(7).text, "50");

    auto* spin = f.window->findChild<QSpinBox*>("UpDown6");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->objectName(), "Edit42");
    spin->stepBy(1);
    EXPECT_EQ(f.main->form.Pos(6), 6);
    spin->stepBy(1);
    EXPECT_EQ(f.main->form.Pos(6), 6);
    EXPECT_EQ(spin->value(), 6);
}

}  // namespace
}  // namespace zw
