#pragma once
// The platform of the command line: message boxes are collected (and echoed on standard error),
// questions take the --answer given, input boxes take the command's own answers in order.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zw::cli {

class CliPlatform : public Platform {
public:
    bool answerYes = true;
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

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& caption) override;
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
    HttpResponse httpGet(const HttpRequest& request) override;
};

}  // namespace zw::cli
