#pragma once
// A platform for tests: answers come from a script, and everything asked is recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zw::test {

class FakePlatform : public Platform {
public:
    // Scripted answers, taken in order; when a queue is empty: Yes, the initial text, cancel.
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<HttpResponse> httpAnswers;
    // When set, requests go here instead (a real client against a loopback server).
    std::function<HttpResponse(const HttpRequest&)> http;
    double todayDate = 46000;  // 09.12.2025
    std::uint64_t counter = 123456789;

    // Choices: the option taken, in order; when empty, the refusal (the default button).
    std::deque<std::optional<std::size_t>> choiceAnswers;

    struct Question {
        std::string text;
        std::string caption;
        QuestionKind kind = QuestionKind::Harmless;
    };
    std::vector<Choice> choices;
    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::vector<Question> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<std::string> opened;
    std::vector<std::string> sounds;
    std::vector<HttpRequest> requests;
    int eventsProcessed = 0;
    std::vector<bool> busyCursor;
    // What runAfter() was given, run only when the test calls runPending().
    struct Delayed {
        int ms;
        std::function<void()> action;
    };
    std::vector<Delayed> pending;
    void runPending() {
        auto due = std::move(pending);
        pending.clear();
        for (auto& d : due)
            d.action();
    }
    // Called at every processEvents(): lets a test act "during" a long operation.
    std::function<void()> onProcessEvents;

    void showMessage(const std::string& text) override { messages.push_back(text); }
    using Platform::askYesNo;
    bool askYesNo(const std::string& text, const std::string& caption, QuestionKind kind) override {
        questions.push_back({text, caption, kind});
        if (yesNoAnswers.empty())
            return true;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<std::size_t> askChoice(const Choice& choice) override {
        choices.push_back(choice);
        if (choiceAnswers.empty())
            return std::nullopt;
        const auto answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
        inputs.push_back({prompt, caption});
        if (inputAnswers.empty())
            return initial;
        auto answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override {
        return nextFile(request);
    }
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override {
        return nextFile(request);
    }
    bool shellOpenSucceeds = true;  // false: as if no viewer were installed
    bool shellOpen(const std::string& target) override {
        opened.push_back(target);
        return shellOpenSucceeds;
    }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    void processEvents() override {
        ++eventsProcessed;
        if (onProcessEvents)
            onProcessEvents();
    }
    void setBusyCursor(bool busy) override { busyCursor.push_back(busy); }
    double today() override { return todayDate; }
    std::uint64_t performanceCounter() override { return counter; }
    std::uint32_t millisecondsSinceStart() override { return 1000; }
    void sleepMs(int) override {}
    void runAfter(int ms, std::function<void()> action) override {
        pending.push_back({ms, std::move(action)});
    }
    HttpResponse httpGet(const HttpRequest& request) override {
        requests.push_back(request);
        if (http)
            return http(request);
        if (httpAnswers.empty())
            return {};
        auto answer = httpAnswers.front();
        httpAnswers.pop_front();
        return answer;
    }

private:
    std::optional<std::string> nextFile(const FileDialogRequest& request) {
        fileDialogs.push_back(request);
        if (fileAnswers.empty())
            return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zw::test
