#pragma once
// The platform of the window: Qt dialogs, the desktop's "open", QSoundEffect, libcurl.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Platform.h"

class QSoundEffect;

namespace zw::qt {

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* parentWindow = nullptr);
    ~QtPlatform() override;

    void setParentWindow(QWidget* window) { m_parent = window; }
    // Called from processEvents() at most every 50 ms, so a long run repaints at a human rate.
    std::function<void()> onRefresh;

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& caption) override;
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
    QPointer<QWidget> m_parent;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceRefresh;
    QSoundEffect* m_sound = nullptr;
    bool m_busy = false;
};

}  // namespace zw::qt
