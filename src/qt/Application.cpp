#include "qt/Application.h"

#include <QMessageBox>
#include <exception>

namespace zw::qt {

bool Application::notify(QObject* receiver, QEvent* event) {
    QString failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = "unbekannter Fehler";
    }
    QMessageBox::warning(activeWindow(), applicationName(),
                         "Die Aktion wurde wegen eines Fehlers abgebrochen: " + failure);
    return false;
}

}  // namespace zw::qt
