#pragma once
// The program's QApplication: a failure that escapes an event handler is shown in a message box
// instead of ending the program. The model catches the failures of its operations itself; this
// is the last net for faults in the window's own code.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace zw::qt {

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // The words for a failure in the chosen language, once the model that knows the language
    // exists; until then (and after it is gone) the failure is said in German.
    void setFailureText(std::function<QString(const std::exception_ptr&)> failureText) {
        m_failureText = std::move(failureText);
    }

private:
    std::function<QString(const std::exception_ptr&)> m_failureText;
};

}  // namespace zw::qt
