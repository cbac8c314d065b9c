#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "form/StatusTexts.h"
#include "qt/Form3Dialog.h"
#include "qt/Form6Dialog.h"
#include "qt/pages/Pages.h"

namespace zw::qt {

MainWindow::MainWindow(QtPlatform& platform, MainForm& main, QStringList arguments)
    : m_platform(platform), m_main(main), m_binder(main, this), m_arguments(std::move(arguments)) {
    setObjectName("Form1");
    setWindowTitle("Briskos Ziehwerk  6 from 59 UK National Lottery");
    m_platform.setParentWindow(this);
    // During a long run the window is refreshed from the model at a human rate.
    m_platform.onRefresh = [this] {
        m_binder.refresh();
        showActivePage();
        showAnalysisProgress();
    };
    m_binder.afterEvent = [this] { afterEvent(); };
    // Whatever asked the desktop to open a file, the second panel says when it could not.
    m_platform.onOpenFailed = [this](const std::string& text, const std::string& target) {
        m_main.form.StatusBar1[1] = FillIn(StatusText(m_main.form, text), {target});
        m_binder.refresh();
    };
    m_main.Form3.showModal = [this](TForm3& model) {
        Form3Dialog dialog(model, this);
        return dialog.run();
    };
    m_qtTexts.follow(m_main.form.Sprache, this);
    m_main.Form6.showModal = [this](TForm6& model) {
        Form6Dialog dialog(model, m_main, this);
        // Its list-file dialogs open over it.
        m_platform.setParentWindow(&dialog);
        const ModalResult result = dialog.run();
        m_platform.setParentWindow(this);
        return result;
    };

    buildMenu();
    m_pages = m_binder.as<QTabWidget>("PageControl1");
    for (const char* page : {"TabSheet1", "TabSheet6", "TabSheet11", kBookPageName, "TabSheet5",
                             "TabSheet2", "TabSheet3"})
        m_pages->addTab(m_binder.widget(page), QString());
    BuildTipPage(m_binder);
    BuildCalculationPages(m_binder);
    BuildDiagramPage(m_binder);
    BuildDatabasePage(m_binder);
    BuildInternetPage(m_binder);
    BuildWheelPage(m_binder);
    BuildBookPage(m_binder);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* page = m_pages->widget(index))
            m_main.form.ActivePage = page->objectName().toStdString();
    });
    setCentralWidget(m_pages);

    auto* bar = m_binder.as<QStatusBar>("StatusBar1");
    buildProgressBar(bar);
    bar->addPermanentWidget(m_binder.widget("SpeedButton8"));
    // A running analysis of the draw history: the draws replayed, and the button that stops it.
    m_analysisProgress = new QProgressBar;
    m_analysisProgress->setObjectName("AnalysisProgress");
    m_analysisProgress->setMinimumWidth(220);
    m_analysisProgress->setVisible(false);
    bar->addPermanentWidget(m_analysisProgress);
    bar->addPermanentWidget(m_binder.widget(kCancelAnalysisButton));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_main.analysis.running)
            m_binder.forward([this] { m_main.Click(kCancelAnalysisButton); });
        else if (m_main.wheels.Running())
            m_binder.forward([this] { m_main.Click("WheelCancel"); });
    });
    setStatusBar(bar);
    m_binder.widget("Memo2");
    m_basePointSize = m_pages->font().pointSizeF();

    resizeToSettings();
    m_binder.refresh();
}

void MainWindow::resizeToSettings() {
    QSize size(m_main.form.width, m_main.form.height);
    // A size kept from a larger screen (or widened by a fault) is fitted to this one.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void MainWindow::buildProgressBar(QStatusBar* bar) {
    m_progress = new QProgressBar;
    m_progress->setObjectName("RunProgress");
    m_progress->setMinimumWidth(260);
    m_progress->setVisible(false);
    bar->addPermanentWidget(m_progress);
    // Refreshed with the window at a human rate while the run goes on; the run itself stays on
    // the window's thread, so the window answers as before.
    m_binder.onRefresh([this] {
        const TForm1& form = m_main.form;
        const bool running = form.Berechnunglaeuft;
        if (m_progress->isVisibleTo(this) != running)
            m_progress->setVisible(running);
        if (!running)
            return;
        const TForm1::RunProgress& p = form.CalculationProgress;
        m_progress->setRange(0, std::max(1, p.budget));
        m_progress->setValue(std::clamp(p.attempts, 0, std::max(1, p.budget)));
        // "3. Tipp: 1234 / 50000", with "Tipp" from the message lines of the language.
        m_progress->setFormat(p.row > 0 ? QString("%1. %2: %v / %m")
                                              .arg(p.row)
                                              .arg(QString::fromStdString(form.Message(24)))
                                        : QString("%v / %m"));
    });
}

void MainWindow::buildMenu() {
    std::map<std::string, QMenu*, std::less<>> menus;
    for (const Control& c : m_main.form.controls.all()) {
        if (c.kind() != ControlKind::MenuItem)
            continue;
        const std::string name(c.name());
        const bool hasItems =
            std::any_of(m_main.form.controls.all().begin(), m_main.form.controls.all().end(),
                        [&](const Control& other) { return other.decl->parent == c.name(); });
        if (c.decl->parent == "MainMenu1" && hasItems) {
            QMenu* menu = menuBar()->addMenu(ToQt(c.caption));
            menu->setObjectName(ToQt(name));
            m_binder.adoptMenu(name, menu);
            menus[name] = menu;
            continue;
        }
        QAction* action = m_binder.action(name);
        if (const auto it = menus.find(c.decl->parent); it != menus.end())
            it->second->addAction(action);
        else
            menuBar()->addAction(action);
    }
}

void MainWindow::start() {
    if (m_started)
        return;
    m_started = true;
    std::vector<std::string> arguments;
    for (const QString& a : m_arguments)
        arguments.push_back(a.toStdString());
    m_main.FormShow(arguments);
    // The settings hold the size of the last close in the normal state.
    resizeToSettings();
    m_binder.refresh();
    afterEvent();
}

void MainWindow::showActivePage() {
    const int wanted = m_pages->indexOf(m_binder.widget(m_main.form.ActivePage));
    if (wanted >= 0 && wanted != m_pages->currentIndex())
        m_pages->setCurrentIndex(wanted);
}

void MainWindow::showAnalysisProgress() {
    if (!m_analysisProgress)
        return;  // the window is still being built
    const AnalysisProgress& progress = m_main.analysis;
    if (progress.running) {
        m_analysisProgress->setRange(0, std::max(progress.total, 1));
        m_analysisProgress->setValue(std::clamp(progress.done, 0, std::max(progress.total, 1)));
        m_analysisProgress->setFormat("%v / %m " + ToQt(m_main.form.Message(1)));
    }
    if (m_analysisProgress->isHidden() == progress.running)
        m_analysisProgress->setVisible(progress.running);
}

void MainWindow::afterEvent() {
    // The language menu switches Qt's own texts with ours.
    m_qtTexts.follow(m_main.form.Sprache, this);
    showActivePage();
    showAnalysisProgress();
    // Every page, shown or hidden, is laid out again for the texts of a new language.
    if (m_main.form.Sprache != m_laidOutLanguage) {
        m_laidOutLanguage = m_main.form.Sprache;
        relayoutPages();
    }
    if (m_main.closeRequested && !m_main.form.Berechnunglaeuft && !m_main.analysis.running)
        QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_started)
        QTimer::singleShot(0, this, [this] { start(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_main.analysis.running) {
        // The analysis stops at its next step and leaves the window as it found it; the window
        // closes when it has ended.
        m_main.closeRequested = true;
        m_main.Click(kCancelAnalysisButton);
        event->ignore();
        return;
    }
    if (m_main.form.Berechnunglaeuft) {
        // Stop the calculation first: it still holds options it relaxed, and the settings must
        // be written as the user left them. The window closes when the run has ended.
        m_main.closeRequested = true;
        m_main.Click("BitBtn4");
        event->ignore();
        return;
    }
    // A running update ends at its stop button; what it appended stays.
    if (m_main.form["SpeedButton8"].visible)
        m_main.Click("SpeedButton8");
    // Settings that cannot be written are shown with the reason; the user may stay.
    if (!m_main.CloseQuery()) {
        m_main.closeRequested = false;
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!m_started)
        return;
    m_main.Resize(height(), width());
    applyPageScale();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_main.form.windowNormal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

void MainWindow::relayoutPages() {
    for (QWidget* w : m_pages->findChildren<QWidget*>()) {
        if (QLayout* layout = w->layout())
            layout->invalidate();
        w->updateGeometry();
        QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc where no shortcut saw it (a key sent to the window itself).
    if (event->key() == Qt::Key_Escape && m_main.analysis.running) {
        m_binder.forward([this] { m_main.Click(kCancelAnalysisButton); });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_main.wheels.Running()) {
        m_binder.forward([this] { m_main.Click("WheelCancel"); });
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::applyPageScale() {
    if (m_basePointSize <= 0)
        return;
    QFont font = m_pages->font();
    const double size = std::clamp(m_basePointSize * m_main.form.PageScale, 6.0, 30.0);
    if (std::abs(font.pointSizeF() - size) < 0.1)
        return;
    font.setPointSizeF(size);
    m_pages->setFont(font);
}

}  // namespace zw::qt
