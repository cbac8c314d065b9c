#include "qt/QtPlatform.h"

#include <curl/curl.h>

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdlib>

#include "core/Dates.h"

namespace zw::qt {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// The reason phrase comes only from the status line itself.
std::size_t collectStatusLine(char* data, std::size_t size, std::size_t count, void* target) {
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        auto* response = static_cast<HttpResponse*>(target);
        const auto firstBlank = line.find(' ');
        const auto secondBlank = line.find(' ', firstBlank + 1);
        std::string reason = secondBlank == std::string::npos ? "" : line.substr(secondBlank + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n'))
            reason.pop_back();
        response->statusText = reason;
    }
    return size * count;
}

}  // namespace

QtPlatform::QtPlatform(QWidget* parentWindow) : m_parent(parentWindow) {
    m_sinceStart.start();
    m_sinceRefresh.start();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::showMessage(const std::string& text) {
    QMessageBox::information(m_parent, QApplication::applicationName(), q(text));
}

bool QtPlatform::askYesNo(const std::string& text, const std::string& caption) {
    return QMessageBox::question(m_parent, q(caption), q(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPlatform::inputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_parent, q(caption), q(prompt), QLineEdit::Normal, q(initial), &ok);
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(
        m_parent, q(request.title), q(request.directory + request.proposedName), q(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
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
    const QUrl url = text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(text);
    return QDesktopServices::openUrl(url);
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
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "libcurl could not start";
        return response;
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // An empty proxy means a direct connection, not $http_proxy.
    curl_easy_setopt(curl, CURLOPT_PROXY, request.proxyHost.c_str());
    if (!request.proxyHost.empty())
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(request.proxyPort));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    if (!request.userAgent.empty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectStatusLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.transportOk = true;
    } else {
        response.error = curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace zw::qt
