#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <filesystem>

#include "qt/WindowFixture.h"
#include "ui/DescriptionFile.h"

namespace zw {
namespace {

TEST(LanguageMenu, NineItemsInMenuOrderAndASwitchRefreshesTheWindow) {
    test::WindowFixture f;
    auto* menu = f.window->findChild<QMenu*>("SpracheLanguageLangue1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->objectName();
    EXPECT_EQ(items, QStringList({"Deutsch1", "Englisch1", "Franzsisch1", "Spanisch1", "Trkisch1",
                                  "Russisch1", "Polnisch1", "schechisch1", "Niederlndisch1"}));
    EXPECT_TRUE(menu->actions().at(0)->isChecked());  // start-up applied Sprache 0

    std::filesystem::create_directories(f.home.path("land"));
    std::vector<std::string> description;
    for (const char* control : {"SpracheLanguageLangue1", "Russisch1", "TabSheet1", "CheckBox16"})
        description.insert(description.end(), {"Form1", control, "deutsch", "", "0"});
    f.home.writeFile("land/bezeich.txt", LanguageFileBytes(description));
    f.home.writeFile("land/bezeich.txt.ru",
                     LanguageFileBytes({"Язык", "", "Русский", "Выбор языка", "Ставки Лото", "",
                                        "Суббота", "Субботние тиражи"}));

    menu->actions().at(5)->trigger();
    EXPECT_EQ(menu->title(), "Язык");
    EXPECT_EQ(menu->actions().at(5)->text(), "Русский");
    EXPECT_EQ(menu->actions().at(5)->toolTip(), "Выбор языка");
    for (int i = 0; i < menu->actions().size(); ++i)
        EXPECT_EQ(menu->actions().at(i)->isChecked(), i == 5) << i;
    EXPECT_EQ(f.window->findChild<QTabWidget*>("PageControl1")->tabText(0), "Ставки Лото");
    auto* box = f.window->findChild<QCheckBox*>("CheckBox16");
    EXPECT_EQ(box->text(), "Суббота");
    EXPECT_EQ(box->toolTip(), "Субботние тиражи");
    EXPECT_EQ(f.main->form.Sprache, 5);
}

}  // namespace
}  // namespace zw
