#pragma once
// The draw-entry dialog on screen: the date, the six numbers and the bonus on spin boxes, the
// hidden digit fields of the former game, the check box for a further round of the night and
// OK / Abbrechen. It shows one TForm3 and hands the values back on OK; values that cannot be a
// draw are refused with the reason and the dialog stays open.
#include <QDialog>
#include <map>
#include <string>

#include "form/Form3.h"

class QGridLayout;

namespace zw::qt {

class Form3Dialog : public QDialog {
public:
    explicit Form3Dialog(TForm3& model, QWidget* parent = nullptr);

    // Runs the modal loop and tells how the dialog was closed.
    ModalResult run();
    void accept() override;

private:
    QWidget* make(const std::string& name);
    QWidget* numbersRow();
    QWidget* digitsRow(const char* label, const char* prefix, int count);
    void store();

    TForm3& m_model;
    std::map<std::string, QWidget*, std::less<>> m_widgets;
};

}  // namespace zw::qt
