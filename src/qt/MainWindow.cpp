#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <iostream>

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
    };
    m_binder.afterEvent = [this] { afterEvent(); };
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
    for (const char* page : {"TabSheet1", "TabSheet6", "TabSheet5", "TabSheet2", "TabSheet3"})
        m_pages->addTab(m_binder.widget(page), QString());
    BuildTipPage(m_binder);
    BuildCalculationPages(m_binder);
    BuildDiagramPage(m_binder);
    BuildDatabasePage(m_binder);
    BuildInternetPage(m_binder);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* page = m_pages->widget(index))
            m_main.form.ActivePage = page->objectName().toStdString();
    });
    setCentralWidget(m_pages);

    auto* bar = m_binder.as<QStatusBar>("StatusBar1");
    bar->addPermanentWidget(m_binder.widget("SpeedButton8"));
    setStatusBar(bar);
    m_binder.widget("Memo2");
    m_basePointSize = m_pages->font().pointSizeF();

    resize(m_main.form.width, m_main.form.height);
    m_binder.refresh();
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
    m_binder.refresh();
    afterEvent();
}

void MainWindow::showActivePage() {
    const int wanted = m_pages->indexOf(m_binder.widget(m_main.form.ActivePage));
    if (wanted >= 0 && wanted != m_pages->currentIndex())
        m_pages->setCurrentIndex(wanted);
}

void MainWindow::afterEvent() {
    // The language menu switches Qt's own texts with ours.
    m_qtTexts.follow(m_main.form.Sprache, this);
    showActivePage();
    if (m_main.closeRequested && !m_main.form.Berechnunglaeuft)
        QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_started)
        QTimer::singleShot(0, this, [this] { start(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_main.form.Berechnunglaeuft) {
        // Stop the calculation first: it still holds options it relaxed, and the settings must
        // be written as the user left them. The window closes when the run has ended.
        m_main.closeRequested = true;
        m_main.Click("BitBtn4");
        event->ignore();
        return;
    }
    if (const auto error = m_main.FormClose())
        std::cerr << "ziehwerk: the settings were not saved: " << *error << '\n';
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
