#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "qt/WindowFixture.h"

// Qt's own texts follow the language menu: German from the start, then the chosen language.
namespace zw {
namespace {

struct Buttons {
    QString yes, no, cancel;
};

Buttons QuestionButtons(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, "", "",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Cancel)->text()};
}

TEST(QtTextsLanguage, MessageBoxButtonsAndCalendarFollowTheMenu) {
    test::WindowFixture f;
    struct Step {
        const char* menuItem;  // nullptr: as started
        const char* yes;
        const char* no;
        const char* cancel;
        QLocale::Language calendar;
    };
    const Step steps[] = {
        {nullptr, "&Ja", "&Nein", "Abbrechen", QLocale::German},
        {"Englisch1", "&Yes", "&No", "Cancel", QLocale::English},
        {"Russisch1", "&Да", "&Нет", "Отмена", QLocale::Russian},
        {"Deutsch1", "&Ja", "&Nein", "Abbrechen", QLocale::German},
    };
    for (const Step& step : steps) {
        if (step.menuItem)
            f.window->findChild<QAction*>(step.menuItem)->trigger();
        const Buttons buttons = QuestionButtons(f.window.get());
        const char* at = step.menuItem ? step.menuItem : "start";
        EXPECT_EQ(buttons.yes, QString::fromUtf8(step.yes)) << at;
        EXPECT_EQ(buttons.no, QString::fromUtf8(step.no)) << at;
        EXPECT_EQ(buttons.cancel, QString::fromUtf8(step.cancel)) << at;
        auto* picker = f.window->findChild<QDateEdit*>("DateTimePicker1");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->calendarWidget()->locale().language(), step.calendar) << at;
    }
}

TEST(QtTextsLanguage, FileDialogsSpeakGermanInTheGermanWindow) {
    test::WindowFixture f;
    QFileDialog dialog(f.window.get());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}

}  // namespace
}  // namespace zw
