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

    explicit WindowFixture(const std::vector<DrawSpec>& draws = {}) {
        // Always a database, empty when no draws are given: without one, start-up's positioning
        // would stop at its message box.
        home.writeDraws(draws);
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        window = std::make_unique<qt::MainWindow>(platform, *main, QStringList{});
        window->show();
        window->start();
        QApplication::processEvents();
    }
};

}  // namespace zw::test
