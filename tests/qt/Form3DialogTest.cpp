#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "qt/Form3Dialog.h"
#include "qt/WindowFixture.h"

namespace zw {
namespace {

const std::vector<test::MadeUpDraw> kDraws = {
    {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
    {"09.03.2016", {1, 2, 3, 4, 5, 6, 8}},
    {"09.03.2016", {10, 20, 30, 40, 50, 59, 9}},
};

// Runs `act` on the entry dialog once its modal loop has opened it.
void whenDialogOpens(std::function<void(qt::Form3Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = dynamic_cast<qt::Form3Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

void openOn(test::WindowFixture& f, const char* date) {
    f.main->form["DateTimePicker1"].date = *ParseDate(date);
    f.main->Click("SpeedButton5");
    f.window->binder().refresh();
}

TEST(Form3Dialog, ShowsTheDrawInViewInItsFieldsAndCorrectsItAlone) {
    test::WindowFixture f(kDraws);
    openOn(f, "09.03.2016");
    bool seen = false;
    whenDialogOpens([&](qt::Form3Dialog& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), "Zahlen der Ziehung eingeben");
        for (const char* shown : {"DateTimePicker1", "UpDown1", "UpDown6", "UpDown7", "Label1",
                                  "Label2", "CheckBox1", "BitBtn2", "BitBtn1"})
            EXPECT_TRUE(dialog.findChild<QWidget*>(shown)->isVisible()) << shown;
        for (const char* hidden : {"UpDown8", "Edit8", "Label3", "Label4", "S77_1", "SS_6"})
            EXPECT_FALSE(dialog.findChild<QWidget*>(hidden)->isVisible()) << hidden;
        EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Bonus:");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->text(), "S:");
        EXPECT_EQ(dialog.findChild<QCheckBox*>("CheckBox1")->text(),
                  "weitere Ziehung dieses Tages");
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CheckBox1")->isChecked());
        EXPECT_EQ(dialog.findChild<QDateEdit*>("DateTimePicker1")->date(), QDate(2016, 3, 9));
        // The round in view is the second one of the night.
        EXPECT_EQ(dialog.findChild<QSpinBox*>("UpDown1")->value(), 10);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit7")->text(), "9");
        const QString shots = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QApplication::processEvents();
            EXPECT_TRUE(dialog.grab().save(QDir(shots).filePath("form3-entry.png")));
        }
        dialog.findChild<QSpinBox*>("UpDown6")->setValue(58);
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    });
    f.window->binder().forward([&] { f.main->Click("BitBtn8"); });
    EXPECT_TRUE(seen);
    const auto draws = ReadAllDraws(f.home.database());
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].Zahlen[5], 6);
    EXPECT_EQ(draws[2].Zahlen[5], 58);
}

TEST(Form3Dialog, ANumberTwiceIsRefusedAndTheDialogStaysOpen) {
    test::WindowFixture f(kDraws);
    openOn(f, "05.03.2016");
    bool warned = false;
    whenDialogOpens([&](qt::Form3Dialog& dialog) {
        dialog.findChild<QSpinBox*>("UpDown2")->setValue(3);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            warned = box->text().contains("zweimal");
            box->accept();
            QTimer::singleShot(0, [&dialog] {
                EXPECT_TRUE(dialog.isVisible());
                dialog.findChild<QPushButton*>("BitBtn1")->click();
            });
        });
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    });
    f.window->binder().forward([&] { f.main->Click("BitBtn8"); });
    EXPECT_TRUE(warned);
    EXPECT_EQ(ReadAllDraws(f.home.database())[0].Zahlen[1], 12);
}

void saveShot(QWidget* widget, const char* name) {
    const QString shots = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(QDir(shots).filePath(name)));
}

// The question box open now, once its modal loop runs.
void whenQuestionOpens(std::function<void(QMessageBox&)> act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

QStringList buttonTexts(QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

TEST(Form3Dialog, TheRoundToReplaceIsAChoiceAndGivingItUpKeepsTheDialog) {
    test::WindowFixture f(kDraws);
    openOn(f, "05.03.2016");
    int showings = 0;
    bool asked = false;
    std::function<void(qt::Form3Dialog&)> onDialog = [&](qt::Form3Dialog& dialog) {
        if (++showings == 2) {
            // Back after the refusal, with the numbers typed before it.
            EXPECT_EQ(dialog.findChild<QSpinBox*>("UpDown6")->value(), 57);
            EXPECT_EQ(dialog.findChild<QDateEdit*>("DateTimePicker1")->date(), QDate(2016, 3, 9));
            dialog.findChild<QPushButton*>("BitBtn1")->click();
            return;
        }
        dialog.findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2016, 3, 9));
        dialog.findChild<QSpinBox*>("UpDown6")->setValue(57);
        whenQuestionOpens([&](QMessageBox& box) {
            asked = true;
            EXPECT_TRUE(buttonTexts(box).contains("1. Ziehung"))
                << buttonTexts(box).join("|").toStdString();
            EXPECT_TRUE(buttonTexts(box).contains("2. Ziehung"));
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Cancel));
            saveShot(&box, "form3-which-round.png");
            whenDialogOpens(onDialog);
            box.button(QMessageBox::Cancel)->click();
        });
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    };
    whenDialogOpens(onDialog);
    f.window->binder().forward([&] { f.main->Click("BitBtn8"); });
    EXPECT_TRUE(asked);
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(ReadAllDraws(f.home.database())[2].Zahlen[5], 59);
}

TEST(DeleteQuestion, NeinIsTheDefaultAndANightOfTwoRoundsOffersOneOrAll) {
    test::WindowFixture f(kDraws);
    openOn(f, "09.03.2016");
    bool asked = false;
    whenQuestionOpens([&](QMessageBox& box) {
        asked = true;
        const QStringList texts = buttonTexts(box);
        EXPECT_TRUE(texts.contains("nur diese Ziehung")) << texts.join("|").toStdString();
        EXPECT_TRUE(texts.contains("alle Ziehungen dieses Tages"));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        saveShot(&box, "delete-two-rounds.png");
        QTest::keyClick(&box, Qt::Key_Return);  // Enter keeps the draws
    });
    f.window->binder().forward([&] { f.main->Click("BitBtn6"); });
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 3u);

    // "nur diese Ziehung" takes the round in view (the second) alone; Ctrl+Z brings it back.
    whenQuestionOpens([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == "nur diese Ziehung")
                button->click();
    });
    f.window->binder().forward([&] { f.main->Click("BitBtn6"); });
    auto draws = ReadAllDraws(f.home.database());
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].Zahlen[0], 1);
    f.window->binder().forward([&] { f.main->Click("Rckgngig1"); });
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 3u);

    openOn(f, "05.03.2016");
    whenQuestionOpens([](QMessageBox& box) {
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        saveShot(&box, "delete-one-draw.png");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    f.window->binder().forward([&] { f.main->Click("BitBtn6"); });
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 3u);
}

}  // namespace
}  // namespace zw
