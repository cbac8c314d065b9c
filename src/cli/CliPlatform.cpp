#include "cli/CliPlatform.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "draws/Dates.h"

namespace zw::cli {

void CliPlatform::showMessage(const std::string& text) {
    messages.push_back(text);
    if (echoMessages)
        std::cerr << text << '\n';
}

bool CliPlatform::askYesNo(const std::string& text, const std::string& caption) {
    questions.push_back({text, caption, answerYes});
    return answerYes;
}

std::optional<std::string> CliPlatform::inputBox(const std::string&, const std::string&,
                                                 const std::string& initial) {
    if (inputAnswers.empty())
        return initial;
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<std::string> CliPlatform::openFileDialog(const FileDialogRequest&) {
    if (inputAnswers.empty())
        return std::nullopt;
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<std::string> CliPlatform::saveFileDialog(const FileDialogRequest& request) {
    return openFileDialog(request);
}

double CliPlatform::today() {
    if (todayOverride)
        return *todayOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::uint64_t CliPlatform::performanceCounter() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint32_t CliPlatform::millisecondsSinceStart() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace zw::cli
