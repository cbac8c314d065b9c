#pragma once
// One widget per declared control of the main window, named after it. The binder creates the
// widgets, forwards their events to the model and shows the model's state again afterwards.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/MainForm.h"

class QAction;
class QMenu;

namespace zw::qt {

class ControlBinder : public QObject {
public:
    explicit ControlBinder(MainForm& main, QObject* parent = nullptr);

    MainForm& main() { return m_main; }

    // The widget of a declared control, created on first use (objectName = control name).
    QWidget* widget(std::string_view name);
    template <typename T>
    T* as(std::string_view name) {
        return qobject_cast<T*>(widget(name));
    }
    // The menu action of a declared menu item.
    QAction* action(std::string_view name);
    // A declared menu item that opens a menu: its title follows the model like an action's text.
    void adoptMenu(std::string_view name, QMenu* menu);

    // Shows the model's state in every widget made so far.
    void refresh();
    // Runs after every forwarded event (the window refreshes itself and reacts to a close).
    std::function<void()> afterEvent;

    // Forwards an event to the model, then refreshes. A failure the model did not catch is
    // shown in a message box, and the window goes on.
    void forward(const std::function<void()>& event);
    // Forwards a click of a button, a label or a menu item, after the dates typed into the
    // pickers are taken.
    void click(const std::string& name);
    // Widgets of the window that show model state but are no declared control (the round of the
    // draw in view, the run's progress) refresh themselves with every refresh.
    void onRefresh(std::function<void()> show) { m_extraViews.push_back(std::move(show)); }

    // Controls that no page has placed (a layout mistake, listed by a test).
    std::vector<std::string> unplaced() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* create(const Control& control);
    void show(const Control& control, QWidget* widget);
    void showAction(const Control& control, QAction* action);

    MainForm& m_main;
    std::map<std::string, QPointer<QWidget>, std::less<>> m_widgets;
    std::map<std::string, QAction*, std::less<>> m_actions;
    bool m_refreshing = false;
    std::vector<std::function<void()>> m_extraViews;
};

// "&Berechnen" stays as it is (Qt uses the same mnemonic sign).
QString ToQt(const std::string& text);

}  // namespace zw::qt
