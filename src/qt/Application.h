#pragma once
// The program's QApplication: a failure that escapes an event handler is shown in a message box
// instead of ending the program. The model catches the failures of its operations itself; this
// is the last net for faults in the window's own code.
#include <QApplication>

namespace zw::qt {

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zw::qt
