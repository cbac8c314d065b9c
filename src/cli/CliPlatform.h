#pragma once
// The platform of the command line: message boxes are collected (and echoed on standard error),
// questions take the --answer given, input boxes and choices take the command's own answers in
// order. A question before data is destroyed never counts as yes by default: it takes an explicit
// --answer, else it is asked on the terminal, else it is refused with a message.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CurlHttpClient.h"
#include "platform/ErrorTexts.h"
#include "platform/Platform.h"

namespace zw::cli {

class CliPlatform : public Platform {
public:
    std::optional<bool> answer;  // --answer yes|no; nothing when not given
    bool terminal = false;       // standard input and error are a terminal: a person can answer
    std::deque<std::size_t> choiceAnswers;  // options taken by choices, in order
    std::optional<double> todayOverride;
    std::deque<std::string> inputAnswers;  // answers to input boxes, in order
    std::vector<std::string> messages;     // every message box shown
    std::vector<std::string> opened;       // what the shell was asked to open
    struct Question {
        std::string text;
        std::string caption;
        bool answer;
    };
    std::vector<Question> questions;
    bool echoMessages = true;
    // The words of the platform's own notes, in the form's language once the form is there.
    std::function<std::string(const ErrorValue&)> words = GermanWords;

    void showMessage(const std::string& text) override;
    using Platform::askYesNo;
    bool askYesNo(const std::string& text, const std::string& caption, QuestionKind kind) override;
    std::optional<std::size_t> askChoice(const Choice& choice) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    // The command line opens nothing; it only records what would have been opened.
    bool shellOpen(const std::string& target) override {
        opened.push_back(target);
        return false;
    }
    void playSound(const std::string&) override {}
    void processEvents() override {}
    void setBusyCursor(bool) override {}
    double today() override;
    std::uint64_t performanceCounter() override;
    std::uint32_t millisecondsSinceStart() override;
    void sleepMs(int) override {}
    HttpResponse httpGet(const HttpRequest& request) override { return m_http.get(request); }
    // Each run is a process of its own: nothing it changed can be taken back afterwards.
    bool offersUndo() const override { return false; }

private:
    // The answer a person types on the terminal: true for y/yes/j/ja.
    bool askOnTerminal(const std::string& text, const std::string& caption);
    // A question that destroys data, answered yes only explicitly.
    bool confirmDestruction(const std::string& text, const std::string& caption);

    CurlHttpClient m_http;
};

}  // namespace zw::cli
