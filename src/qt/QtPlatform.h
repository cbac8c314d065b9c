#pragma once
// The platform of the window: Qt dialogs, the desktop's "open", QSoundEffect, libcurl.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/CurlHttpClient.h"
#include "platform/Platform.h"

class QSoundEffect;

namespace zw::qt {

// What onOpenFailed says: the file is missing, or nothing on the desktop opens it.
extern const char* const kOpenMissingFile;
extern const char* const kOpenNoProgram;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* parentWindow = nullptr);
    ~QtPlatform() override;

    void setParentWindow(QWidget* window) { m_parent = window; }
    // Called from processEvents() at most every 50 ms, so a long run repaints at a human rate,
    // and before every box and dialog.
    std::function<void()> onRefresh;
    // Told when the desktop could not open a document or address: a German text to show, with
    // %1 for the target, and the target it is about. Every caller of shellOpen gets this sign
    // without asking for it.
    std::function<void(const std::string& text, const std::string& target)> onOpenFailed;

    void showMessage(const std::string& text) override;
    using Platform::askYesNo;
    bool askYesNo(const std::string& text, const std::string& caption, QuestionKind kind) override;
    std::optional<std::size_t> askChoice(const Choice& choice) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    bool shellOpen(const std::string& target) override;
    void playSound(const std::string& path) override;
    void processEvents() override;
    void setBusyCursor(bool busy) override;
    double today() override;
    std::uint64_t performanceCounter() override;
    std::uint32_t millisecondsSinceStart() override;
    void sleepMs(int ms) override;
    void runAfter(int ms, std::function<void()> action) override;
    HttpResponse httpGet(const HttpRequest& request) override;

private:
    // A box or dialog opens in the middle of a step: the window under it shows what the step has
    // set or emptied so far, not what the step before it left.
    void showModelUnderDialog();

    QPointer<QWidget> m_parent;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceRefresh;
    QSoundEffect* m_sound = nullptr;
    bool m_busy = false;
    CurlHttpClient m_http;
};

}  // namespace zw::qt
