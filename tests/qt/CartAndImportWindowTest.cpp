#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <sstream>

#include "draws/DrawSnapshot.h"
#include "draws/TippSchein.h"
#include "qt/WindowFixture.h"
#include "service/DrawServer.h"

namespace zw {
namespace {

// Stands in for the browser: records every http(s) address the window asks the desktop to open.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~BrowserStandIn() override {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }
};

TEST(CartWindow, TheSecondAddressFollowsTwoSecondsLaterWithoutFreezing) {
    std::ostringstream logText;
    service::LineLog log(logText);
    service::SharedHistory history;
    service::DrawServer server(history, {"https://broker.example/cart?", {}}, log);
    const int port = server.bind("127.0.0.1", 0);
    server.start();

    test::WindowFixture f;
    BrowserStandIn browser;
    f.main->form["UpdateServer"].text = "http://127.0.0.1:" + std::to_string(port);
    for (int row : {0, 6})
        for (std::size_t c = 0; c < 6; ++c)
            f.main->form.SetTipField(kTippSchein[static_cast<std::size_t>(row)].fields[c],
                                     std::to_string(row + static_cast<int>(c) + 1));

    QElapsedTimer clock;
    clock.start();
    f.window->findChild<QPushButton*>("Warenkorb")->click();
    EXPECT_LT(clock.elapsed(), 1500);  // the click returned before the pause was over
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].startsWith("https://broker.example/cart?kasten1=1,2,3,4,5,6&"))
        << browser.opened[0].toStdString();
    EXPECT_EQ(f.main->form.StatusBar1[1], "Überprüfen Sie den Tipp im Warenkorb!!!");
    f.main->form.StatusBar1[1].clear();

    // Meanwhile the window takes other events.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    while (browser.opened.size() < 2 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(
        browser.opened[1].startsWith("https://broker.example/cart?kasten1=7,8,9,10,11,12&"));
    EXPECT_TRUE(browser.opened[1].endsWith("&Tipps=1"));
    EXPECT_EQ(f.main->form.StatusBar1[1], "Überprüfen Sie den Tipp im Warenkorb!!!");
    server.stop();
}

TEST(ImportWindow, TheFileMenuImportsACsvChosenInTheDialog) {
    test::WindowFixture f;
    f.home.writeFile("history.csv",
                     "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                     "2026-06-06,42,10,26,8,35,30,50\n");
    auto* menu = f.window->findChild<QMenu*>("Datei1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->objectName();
    EXPECT_EQ(items,
              QStringList({"Aktualisieren1", "Ziehungenimportieren1", "Berechnen1", "Schlieen1"}));
    QAction* import = menu->actions().at(1);
    EXPECT_EQ(import->text(), "Ziehungen &importieren …");

    // Answer the file dialog as a person would.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(f.home.path("history.csv")));
        static_cast<QDialog*>(dialog)->accept();
    });
    import->trigger();
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 1u);
    EXPECT_EQ(f.main->form.StatusBar1[1],
              "Neu gespeichert: 1, schon vorhanden: 0, nicht übernommen: 0");
}

// Chooses the file in the next open-file dialog as a person would.
void ChooseInFileDialog(const std::string& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
}

// What a message box said and what the second status panel showed under it.
struct BoxOverPanel {
    QString box;
    QString panel = "not read";
};

// Once the next message box is open (within a second): reads it and the panel under it, then
// closes the box.
void ReadBoxAndPanelUnderIt(QPointer<qt::MainWindow> window, std::shared_ptr<BoxOverPanel> seen,
                            int tries = 50) {
    QTimer::singleShot(20, [window, seen, tries] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !window) {
            if (tries > 0 && window)
                ReadBoxAndPanelUnderIt(window, seen, tries - 1);
            return;
        }
        seen->box = shown->text();
        seen->panel = window->findChild<QLabel*>("StatusPanel1")->text();
        shown->accept();
    });
}

TEST(ImportWindow, AFailedImportsBoxStandsOverNoSuccessOfTheImportBefore) {
    test::WindowFixture f;
    f.home.writeFile("history.csv",
                     "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                     "2026-06-06,42,10,26,8,35,30,50\n");
    f.home.writeFile("letter.csv", "Dear player,\nthis is no list of draws.\n");
    QAction* import = f.window->findChild<QMenu*>("Datei1")->actions().at(1);
    ChooseInFileDialog(f.home.path("history.csv"));
    import->trigger();
    ASSERT_EQ(f.main->form.StatusBar1[1],
              "Neu gespeichert: 1, schon vorhanden: 0, nicht übernommen: 0");

    const auto seen = std::make_shared<BoxOverPanel>();
    ChooseInFileDialog(f.home.path("letter.csv"));
    ReadBoxAndPanelUnderIt(f.window.get(), seen);
    import->trigger();
    EXPECT_FALSE(seen->box.isEmpty());
    EXPECT_EQ(seen->panel, "");
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 1u);
}

}  // namespace
}  // namespace zw

#include "CartAndImportWindowTest.moc"
