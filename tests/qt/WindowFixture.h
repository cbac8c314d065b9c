#pragma once
// A started main window on a temporary program directory, for the window tests.
#include <QApplication>
#include <memory>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw::test {

struct WindowFixture {
    TestHome home;
    qt::QtPlatform platform;
    std::unique_ptr<MainForm> main;
    std::unique_ptr<qt::MainWindow> window;

    // settings: the lines of a settings file to start with (none when empty).
    explicit WindowFixture(const std::vector<MadeUpDraw>& draws = {},
                           const std::string& settings = {}) {
        // Always a database, empty when no draws are given: without one, start-up's positioning
        // would stop at its message box.
        home.writeDraws(draws);
        start(settings);
    }
    explicit WindowFixture(const std::vector<TZiehung>& draws, const std::string& settings = {}) {
        home.writeDraws(draws);
        start(settings);
    }

private:
    void start(const std::string& settings) {
        if (!settings.empty())
            home.writeFile("settings.reg",
                           "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Brisko\\Kugelfix]\n" +
                               settings);
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        window = std::make_unique<qt::MainWindow>(platform, *main, QStringList{});
        window->show();
        window->start();
        QApplication::processEvents();
    }
};

}  // namespace zw::test
