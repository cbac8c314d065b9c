#pragma once
// What the program asks of the outside world. The Qt window, the command line and the tests each
// provide their own implementation; the model never talks to a toolkit, a clock or the network
// directly.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ErrorValue.h"

namespace zw {

struct FileDialogRequest {
    std::string title;
    std::string filter;            // e.g. "Tippdateien (*.tkz)"
    std::string defaultExtension;  // without the dot, e.g. "tkz"
    std::string proposedName;
    std::string directory;
};

struct HttpRequest {
    std::string url;
    std::string proxyHost;  // empty: direct connection (never the environment's proxy)
    int proxyPort = 0;
    std::string userAgent;
    std::string accept;                      // the Accept header; empty: the client's own
    int timeoutMs = 30000;                   // the whole request, connection included
    std::size_t maxBodyBytes = 1024 * 1024;  // a longer body fails the request
    // Asked while the request waits for its answer; true gives the request up (the user
    // stopped the run). Empty: never given up.
    std::function<bool()> cancelled;
};

struct HttpResponse {
    bool transportOk = false;  // false: no reply at all (error holds why)
    int status = 0;
    std::string statusText;  // the reason phrase of the last status line ("Not Found")
    std::string body;
    ErrorValue error;  // the kind of failure when transportOk is false
    std::size_t size() const { return body.size(); }
};

// A question asked before data is destroyed (draws deleted, tip rows cleared, settings given up)
// has "Nein" as its default button, so that Enter keeps the data; where nobody can be asked (the
// command line without a terminal) only an explicit yes answers it.
enum class QuestionKind { Harmless, DestroysData };

// A question answered with one of several buttons, shown beside a refusal button ("Nein" before
// data is destroyed, "Abbrechen" otherwise). The refusal is the default button and Esc.
struct Choice {
    std::string text;
    std::string caption;
    std::vector<std::string> options;  // the buttons besides the refusal, in order
    QuestionKind kind = QuestionKind::Harmless;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Message boxes and questions.
    virtual void showMessage(const std::string& text) = 0;
    virtual bool askYesNo(const std::string& text, const std::string& caption,
                          QuestionKind kind) = 0;
    bool askYesNo(const std::string& text, const std::string& caption) {
        return askYesNo(text, caption, QuestionKind::Harmless);
    }
    // The index of the option chosen, or nullopt for the refusal.
    virtual std::optional<std::size_t> askChoice(const Choice& choice) = 0;
    // nullopt: the user cancelled. Callers decide what a cancel means (some keep the initial
    // text, some end their operation).
    virtual std::optional<std::string> inputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialogRequest& request) = 0;

    // The shell's "open" on a document or web address. False when nothing could be asked to open
    // it (no viewer or browser), so the caller can tell the user where the document is.
    virtual bool shellOpen(const std::string& target) = 0;
    // Plays a sound file asynchronously; a missing device or file is ignored.
    virtual void playSound(const std::string& path) = 0;

    // Long operations call this once per step so the window stays responsive.
    virtual void processEvents() = 0;
    virtual void setBusyCursor(bool busy) = 0;

    // Today as days since 30.12.1899 (whole days).
    virtual double today() = 0;
    virtual std::uint64_t performanceCounter() = 0;
    virtual std::uint32_t millisecondsSinceStart() = 0;
    virtual void sleepMs(int ms) = 0;
    // Runs action once, ms milliseconds from now, on the window's thread, without holding the
    // window up meanwhile. Without a window to keep usable (the command line) it runs at once.
    virtual void runAfter(int /*ms*/, std::function<void()> action) { action(); }

    virtual HttpResponse httpGet(const HttpRequest& request) = 0;

    // Whether the front end lets the user take a change back (Rückgängig, Ctrl+Z). One that does
    // not (the command line) is never promised it, and asks before a stored draw is overwritten.
    virtual bool offersUndo() const { return true; }
};

}  // namespace zw
