#include "qt/QtPlatform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdlib>

#include "draws/Dates.h"

namespace zw::qt {

const char* const kOpenMissingFile = "Die Datei gibt es nicht: %1";
const char* const kOpenNoProgram = "Kein Programm zum Öffnen gefunden: %1";

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

QtPlatform::QtPlatform(QWidget* parentWindow) : m_parent(parentWindow) {
    m_sinceStart.start();
    m_sinceRefresh.start();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::showModelUnderDialog() {
    if (onRefresh)
        onRefresh();
    m_sinceRefresh.restart();
}

void QtPlatform::showMessage(const std::string& text) {
    showModelUnderDialog();
    QMessageBox::information(m_parent, QApplication::applicationName(), q(text));
}

bool QtPlatform::askYesNo(const std::string& text, const std::string& caption, QuestionKind kind) {
    showModelUnderDialog();
    const auto defaultButton =
        kind == QuestionKind::DestroysData ? QMessageBox::No : QMessageBox::Yes;
    return QMessageBox::question(m_parent, q(caption), q(text), QMessageBox::Yes | QMessageBox::No,
                                 defaultButton) == QMessageBox::Yes;
}

std::optional<std::size_t> QtPlatform::askChoice(const Choice& choice) {
    showModelUnderDialog();
    QMessageBox box(QMessageBox::Question, q(choice.caption), q(choice.text), QMessageBox::NoButton,
                    m_parent);
    std::vector<QAbstractButton*> options;
    for (const std::string& option : choice.options)
        options.push_back(box.addButton(q(option), QMessageBox::AcceptRole));
    QPushButton* refusal = box.addButton(
        choice.kind == QuestionKind::DestroysData ? QMessageBox::No : QMessageBox::Cancel);
    box.setDefaultButton(refusal);
    box.setEscapeButton(refusal);
    box.exec();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (box.clickedButton() == options[i])
            return i;
    return std::nullopt;
}

std::optional<std::string> QtPlatform::inputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) {
    showModelUnderDialog();
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_parent, q(caption), q(prompt), QLineEdit::Normal, q(initial), &ok);
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    showModelUnderDialog();
    const QString path = QFileDialog::getOpenFileName(
        m_parent, q(request.title), q(request.directory + request.proposedName), q(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    showModelUnderDialog();
    QFileDialog dialog(m_parent, q(request.title), q(request.directory), q(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(q(request.defaultExtension));
    dialog.selectFile(q(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool QtPlatform::shellOpen(const std::string& target) {
    const QString text = q(target);
    const bool address = text.contains("://");
    const auto fail = [&](const char* why) {
        if (onOpenFailed)
            onOpenFailed(why, address ? target : QFileInfo(text).absoluteFilePath().toStdString());
        return false;
    };
    if (!address && !QFileInfo::exists(text))
        return fail(kOpenMissingFile);
    // False when the desktop has no program to hand the file or address to.
    if (!QDesktopServices::openUrl(address ? QUrl(text) : QUrl::fromLocalFile(text)))
        return fail(kOpenNoProgram);
    return true;
}

void QtPlatform::playSound(const std::string& path) {
    if (!QFileInfo::exists(q(path)))
        return;
    // Never wait for the end: without an audio device the effect reports "playing" forever.
    if (!m_sound)
        m_sound = new QSoundEffect(m_parent);
    m_sound->setSource(QUrl::fromLocalFile(q(path)));
    m_sound->play();
}

void QtPlatform::processEvents() {
    if (m_sinceRefresh.elapsed() >= 50) {
        if (onRefresh)
            onRefresh();
        m_sinceRefresh.restart();
    }
    QApplication::processEvents();
}

void QtPlatform::setBusyCursor(bool busy) {
    // The model sets the cursor as a state ("busy again after each statistic"), not in pairs:
    // Qt's override cursors are a stack, so push once and pop once.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

double QtPlatform::today() {
    if (const char* env = std::getenv("ZIEHWERK_TODAY"); env && *env)
        if (const auto date = ParseIsoOrGermanDate(env))
            return *date;
    const QDate d = QDate::currentDate();
    return DateFromCivil(d.year(), d.month(), d.day());
}

std::uint64_t QtPlatform::performanceCounter() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint32_t QtPlatform::millisecondsSinceStart() {
    return static_cast<std::uint32_t>(m_sinceStart.elapsed());
}

void QtPlatform::sleepMs(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::runAfter(int ms, std::function<void()> action) {
    // Tied to the window: when it is gone, so is what it was to do.
    QTimer::singleShot(ms, m_parent.data(), [this, action = std::move(action)] {
        action();
        if (onRefresh)
            onRefresh();
    });
}

HttpResponse QtPlatform::httpGet(const HttpRequest& request) {
    // The window keeps reacting while an answer is awaited, so the stop button can be clicked.
    return m_http.get(request, [this] { processEvents(); });
}

}  // namespace zw::qt
