#include "qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QWidget>

namespace zw::qt {

QLocale QtLocaleOf(int sprache) {
    static const QLocale::Language languages[] = {
        QLocale::German,  QLocale::English, QLocale::French, QLocale::Spanish, QLocale::Turkish,
        QLocale::Russian, QLocale::Dutch,   QLocale::Czech,  QLocale::Polish,
    };
    if (sprache < 0 || sprache >= static_cast<int>(std::size(languages)))
        return QLocale(QLocale::German);
    return QLocale(languages[sprache]);
}

bool QtTranslations::follow(int sprache, QWidget* window) {
    if (sprache == m_current)
        return true;
    m_current = sprache;
    const QLocale locale = QtLocaleOf(sprache);
    QLocale::setDefault(locale);
    if (window)
        window->setLocale(locale);

    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    if (locale.language() == QLocale::English)
        return true;  // Qt's own texts are English
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!m_translator.load(locale, "qtbase", "_", folder))
        return false;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

}  // namespace zw::qt
