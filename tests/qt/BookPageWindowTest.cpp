// The page "Meine Scheine" in the window: opening it checks the book, the table and the balance
// follow the book, and Ctrl+Z on the page takes back the last addition.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "draws/Dates.h"
#include "qt/WindowFixture.h"

namespace zw {
namespace {

const std::vector<test::MadeUpDraw> kDraws = {
    {"03.01.2024", {1, 2, 3, 4, 5, 6, 7}},
    {"06.01.2024", {1, 2, 3, 10, 11, 12, 13}},
    {"10.01.2024", {20, 21, 22, 23, 24, 25, 26}},
};

TEST(BookPageWindow, OpeningThePageShowsTheCheckedTicketsAndUndoTakesOneBack) {
    test::WindowFixture f(kDraws);
    MainForm& main = *f.main;
    TicketInput input;
    input.rows = {lotto::MaskOf(std::vector<int>{1, 2, 3, 4, 5, 8}),
                  lotto::MaskOf(std::vector<int>{1, 2, 3, 30, 31, 32})};
    input.from = *ParseDate("01.01.2024");
    input.draws = 4;
    input.note = "Kiosk Müller";
    main.book.Add(input);
    input.rows.pop_back();
    input.draws = 2;
    main.book.Add(input);

    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentWidget(f.window->findChild<QWidget*>("BookSheet"));
    QApplication::processEvents();
    auto* table = f.window->findChild<QTableWidget*>("BookTickets");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 10)->text(), "Kiosk Müller");
    EXPECT_EQ(table->item(0, 9)->text(), "1");  // 13.01.2024 is not stored
    auto* balance = f.window->findChild<QLabel*>("BookBalance");
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(balance->text().contains("aller Spieler weniger gewonnen"))
        << balance->text().toStdString();

    if (const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        f.window->resize(1300, 900);
        QTest::qWait(100);
        f.window->grab().save(QDir(dir).filePath("meine-scheine.png"));
        // The shipped language files beside the test program, for the switch to English.
        const QDir shipped(QCoreApplication::applicationDirPath() + "/land");
        QDir().mkpath(QString::fromStdString(f.home.path("land")));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name),
                        QString::fromStdString(f.home.path("land/")) + name);
        f.window->findChild<QAction*>("Englisch1")->trigger();
        QTest::qWait(100);
        f.window->grab().save(QDir(dir).filePath("my-tickets.png"));
        f.window->findChild<QAction*>("Deutsch1")->trigger();
        QTest::qWait(50);
    }

    // Ctrl+Z on this page: the last ticket goes again.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(main.book.List().size(), 1u);
}

}  // namespace
}  // namespace zw
