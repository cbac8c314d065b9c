// The database update from the window, against a service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <optional>

#include "draws/DrawSnapshot.h"
#include "qt/WindowFixture.h"
#include "support/LoopbackHttpServer.h"

namespace zw {
namespace {

using test::LoopbackHttpServer;

// The window takes today from ZIEHWERK_TODAY.
class TodayIs {
public:
    explicit TodayIs(const char* date) {
        if (const char* old = std::getenv("ZIEHWERK_TODAY"))
            m_old = old;
        setenv("ZIEHWERK_TODAY", date, 1);
    }
    ~TodayIs() {
        if (m_old)
            setenv("ZIEHWERK_TODAY", m_old->c_str(), 1);
        else
            unsetenv("ZIEHWERK_TODAY");
    }

private:
    std::optional<std::string> m_old;
};

LoopbackHttpServer::Reply draws(const LoopbackHttpServer::Request& request) {
    if (request.path() == "/lotto/ziehungstage")
        return LoopbackHttpServer::Respond(200, "OK", "20261209,1\r\n20261212,2\r\n");
    if (request.path().ends_with("Datum=20261209"))
        return LoopbackHttpServer::Respond(200, "OK", "1,3,14,25,36,47,58,9;\r\n");
    if (request.path().ends_with("Datum=20261212"))
        return LoopbackHttpServer::Respond(200, "OK",
                                           "2,59,1,33,4,18,27,44;\r\n3,2,3,8,9,10,11,12;\r\n");
    return LoopbackHttpServer::Respond(500, "Keine Ziehung", "");
}

QString panel(test::WindowFixture& f, int n) {
    return f.window->findChild<QLabel*>(QString("StatusPanel%1").arg(n))->text();
}

// A message box would wait for a person: it fails the test and is closed.
class NoMessageBoxes {
public:
    NoMessageBoxes() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a message box appeared";
                box->close();
            }
        });
        m_timer.start(1000);
    }

private:
    QTimer m_timer;
};

// Types the service's address into its field on "Internet-Optionen" as a person would.
void setService(test::WindowFixture& f, const std::string& url) {
    auto* edit = f.window->findChild<QLineEdit*>("UpdateServer");
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(url));
}

TEST(UpdateWindow, DatenbankAktualisierenAppendsTheDrawsAndShowsTheStatus) {
    TodayIs today("2026-12-12");
    NoMessageBoxes noBoxes;
    LoopbackHttpServer service(draws);
    test::WindowFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    EXPECT_EQ(panel(f, 0), "Kein Aktualisierungsserver eingestellt");

    setService(f, service.url());
    auto* pages = f.window->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentWidget(f.window->findChild<QWidget*>("TabSheet2"));
    auto* button = f.window->findChild<QPushButton*>("BitBtn1");
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 4u);
    EXPECT_EQ(panel(f, 0), "3 neue Ziehungen, die neueste vom 12.12.2026");
    EXPECT_EQ(panel(f, 1), "Not guarantee the accuracy of the numbers!");
    EXPECT_EQ(f.window->findChild<QLabel*>("Label29")->text(),
              "Sa 12.12.26     2  3  8  9  10  11 B:12");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(f.window->findChild<QToolButton*>("SpeedButton8")->isVisible());

    if (const QString dir = qEnvironmentVariable("ZIEHWERK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        f.window->resize(f.main->form.width, f.main->form.height);
        QTest::qWait(50);
        EXPECT_TRUE(f.window->grab().save(QDir(dir).filePath("update-datenbank.png")));
    }
}

TEST(UpdateWindow, WhileARequestHangsTheWindowReactsAndItsStopButtonEndsTheRun) {
    TodayIs today("2026-12-12");
    NoMessageBoxes noBoxes;
    LoopbackHttpServer service([](const LoopbackHttpServer::Request& request) {
        return request.path().ends_with("20261209") ? LoopbackHttpServer::Silent() : draws(request);
    });
    test::WindowFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    setService(f, service.url());

    bool stopShown = false;
    QTimer::singleShot(400, f.window.get(), [&] {
        auto* stop = f.window->findChild<QToolButton*>("SpeedButton8");
        stopShown = stop->isVisible();
        EXPECT_FALSE(f.window->findChild<QPushButton*>("BitBtn1")->isEnabled());
        EXPECT_EQ(panel(f, 0), "Loading");
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    QElapsedTimer took;
    took.start();
    f.window->findChild<QToolButton*>("SpeedButton10")->click();

    EXPECT_TRUE(stopShown);
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(panel(f, 0).contains("abgebrochen")) << panel(f, 0).toStdString();
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), 1u);
    EXPECT_EQ(service.requests().size(), 2u);  // the list of draw dates, then 09.12
    EXPECT_TRUE(f.window->findChild<QPushButton*>("BitBtn1")->isEnabled());
    EXPECT_FALSE(f.window->findChild<QToolButton*>("SpeedButton8")->isVisible());
}

}  // namespace
}  // namespace zw
