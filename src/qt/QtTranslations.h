#pragma once
// Qt's own texts (the buttons of message and question boxes, the calendar of the date pickers,
// the file dialogs) in the language chosen in the menu: Qt's catalogue qtbase_<lang>.qm, and the
// locale that names months and days in the calendar.
#include <QLocale>
#include <QString>
#include <QTranslator>

class QWidget;

namespace zw::qt {

// The Qt locale of a language number of the menu (0 Deutsch .. 8 Polnisch); German for any
// other number.
QLocale QtLocaleOf(int sprache);

class QtTranslations {
public:
    // Puts Qt's texts into the language of that number, unless they already are: loads and
    // installs its catalogue (English needs none) and gives the window and every later dialog
    // its locale. Returns false when the catalogue is missing; Qt's texts are English then.
    bool follow(int sprache, QWidget* window);
    int current() const { return m_current; }

private:
    QTranslator m_translator;
    bool m_installed = false;
    int m_current = -1;
};

}  // namespace zw::qt
