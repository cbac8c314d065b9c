#include <QDir>

#include "qt/Application.h"

#include "draws/SettingsStore.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "ui/MainForm.h"

int main(int argc, char** argv) {
    zw::qt::Application app(argc, argv);
    QApplication::setApplicationName("Briskos Dovav");

    QString home = qEnvironmentVariable("ZIEHWERK_HOME");
    if (home.isEmpty())
        home = QApplication::applicationDirPath();

    zw::qt::QtPlatform platform;
    zw::MainForm main(platform, QDir(home).absolutePath().toStdString(),
                      zw::SettingsStore::DefaultPath());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    zw::qt::MainWindow window(platform, main, arguments);
    window.show();
    return QApplication::exec();
}
