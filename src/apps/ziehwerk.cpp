#include <QMessageBox>

#include "qt/Application.h"

#include "draws/DrawContext.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "ui/MainForm.h"
#include "ui/ProgramFolders.h"
#include "ui/SettingsStore.h"

int main(int argc, char** argv) {
    // Made first so that it outlives the window and every thread the window starts.
    zw::DrawContext context;
    zw::ScopedDrawContext inForce(context);
    zw::qt::Application app(argc, argv);
    QApplication::setApplicationName("Briskos Dovav");

    const zw::ProgramFolders folders =
        zw::FindProgramFolders(zw::FolderEnvironment::FromProcess(argv[0]));
    if (const auto missing = zw::MissingProgramFiles(folders)) {
        QMessageBox::critical(nullptr, "Ziehwerk", QString::fromStdString(*missing));
        return 1;
    }

    zw::qt::QtPlatform platform;
    zw::MainForm main(platform, folders, zw::SettingsStore::DefaultPath());
    app.setFailureText([&main](const std::exception_ptr& failure) {
        return QString::fromStdString(main.FailureText(failure));
    });
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    zw::qt::MainWindow window(platform, main, arguments);
    window.show();
    const int status = QApplication::exec();
    app.setFailureText({});  // the model goes before the application
    return main.startFailed ? 1 : status;
}
