#pragma once
// The main window: menu, the five pages, the status bar; everything else is the model's.
#include <QMainWindow>
#include <QStringList>

#include "qt/ControlBinder.h"
#include "qt/QtPlatform.h"
#include "qt/QtTranslations.h"
#include "ui/MainForm.h"

class QProgressBar;
class QStatusBar;
class QTabWidget;

namespace zw::qt {

class MainWindow : public QMainWindow {
public:
    MainWindow(QtPlatform& platform, MainForm& main, QStringList arguments);

    ControlBinder& binder() { return m_binder; }
    // Runs start-up once (the window is first shown).
    void start();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void afterEvent();
    void showActivePage();
    void applyPageScale();
    // Lays out every page again, shown or not: a language switch changes the captions of pages
    // that are hidden at the time.
    void relayoutPages();
    void buildProgressBar(QStatusBar* bar);
    // The size the settings keep, fitted to the screen.
    void resizeToSettings();
    void showAnalysisProgress();

    QtPlatform& m_platform;
    MainForm& m_main;
    ControlBinder m_binder;
    QStringList m_arguments;
    QtTranslations m_qtTexts;
    QTabWidget* m_pages = nullptr;
    QProgressBar* m_analysisProgress = nullptr;
    bool m_started = false;
    double m_basePointSize = 0;
    int m_laidOutLanguage = -1;
    QProgressBar* m_progress = nullptr;
};

}  // namespace zw::qt
