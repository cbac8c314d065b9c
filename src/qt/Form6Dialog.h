#pragma once
// The number-selection dialog on screen: 59 boxes in rows of seven with their number and weight,
// the bottom panel's buttons, a status bar and the 25 ms timer of the random animation. It shows
// one TForm6 and forwards every event to it; the model decides everything.
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "generator/Form6.h"
#include "ui/MainForm.h"

class QLabel;
class QAbstractButton;
class QStackedLayout;
class QStatusBar;
class QFrame;

namespace zw::qt {

// A number's box: the tick takes the left click; any release also goes to the model, the right
// one lowering the weight.
class NumberCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void(Qt::MouseButton)> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Form6Dialog : public QDialog {
public:
    Form6Dialog(TForm6& model, MainForm& main, QWidget* parent = nullptr);

    // Runs the modal loop and tells how the dialog was closed.
    ModalResult run();
    // Shows the model's state again.
    void refresh();
    QTimer& timer() { return m_timer; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QFrame* frame = nullptr;
        NumberCheckBox* tick = nullptr;
        QLabel* weight = nullptr;
    };

    QWidget* buildBoxes();
    QWidget* buildPanel();
    QAbstractButton* button(const char* name);
    void forward(const std::function<void()>& event);
    void close(ModalResult result);

    TForm6& m_model;
    MainForm& m_main;
    std::array<Box, TForm6::kNumbers + 1> m_boxes{};
    std::map<std::string, QAbstractButton*, std::less<>> m_buttons;
    QStackedLayout* m_okOrCalculate = nullptr;
    QLabel* m_status = nullptr;
    QTimer m_timer;
    ModalResult m_result = ModalResult::Cancel;
    bool m_refreshing = false;
};

}  // namespace zw::qt
