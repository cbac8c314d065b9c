/*
 * Turns an exception escaping any event handler into a warning box over the active window;
 * delivery of that event then reports false.
 */
#include "qt/Application.h"

#include <QMessageBox>
#include <exception>

namespace zw::qt {

bool Application::notify(QObject* receiver, QEvent* event) {
    QString failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_failureText) {
            failure = m_failureText(std::current_exception());
        } else {
            QString cause = "unbekannter Fehler";
            try {
                // Rethrows the current exception only to read what(); other thrown types keep the
                // generic cause.
                throw;
            } catch (const std::exception& e) {
                cause = QString::fromLocal8Bit(e.what());
            } catch (...) {
            }
            failure = "Die Aktion wurde wegen eines Fehlers abgebrochen: " + cause;
        }
    }
    QMessageBox::warning(activeWindow(), applicationName(), failure);
    return false;
}

}  // namespace zw::qt
