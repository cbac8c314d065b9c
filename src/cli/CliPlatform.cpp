#include "cli/CliPlatform.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "draws/Dates.h"
#include "draws/TextConvert.h"

namespace zw::cli {

void CliPlatform::showMessage(const std::string& text) {
    messages.push_back(text);
    if (echoMessages)
        std::cerr << text << '\n';
}

bool CliPlatform::askYesNo(const std::string& text, const std::string& caption, QuestionKind kind) {
    const bool yes = kind == QuestionKind::DestroysData ? confirmDestruction(text, caption)
                                                        : answer.value_or(true);
    questions.push_back({text, caption, yes});
    return yes;
}

std::optional<std::size_t> CliPlatform::askChoice(const Choice& choice) {
    std::optional<std::size_t> taken;
    if (!choiceAnswers.empty()) {
        taken = choiceAnswers.front();
        choiceAnswers.pop_front();
    } else if (terminal && !answer) {
        std::cerr << choice.caption << "\n" << choice.text << '\n';
        for (std::size_t i = 0; i < choice.options.size(); ++i)
            std::cerr << "  " << i + 1 << ") " << choice.options[i] << '\n';
        std::cerr << "[1-" << choice.options.size() << ", anything else: no] " << std::flush;
        std::string line;
        std::getline(std::cin, line);
        const auto number = StrToIntPlain(TrimBlanks(line));
        if (number && *number >= 1 && static_cast<std::size_t>(*number) <= choice.options.size())
            taken = static_cast<std::size_t>(*number - 1);
        questions.push_back({choice.text, choice.caption, taken.has_value()});
        return taken;
    } else {
        showMessage(choice.text + "\n" + words(ErrorValue(ErrorKind::NoAnswerGiven)));
    }
    if (taken && choice.kind == QuestionKind::DestroysData) {
        std::string text = choice.text;
        if (*taken < choice.options.size())
            text += "\n→ " + choice.options[*taken];
        if (!confirmDestruction(text, choice.caption))
            taken.reset();
    }
    questions.push_back({choice.text, choice.caption, taken.has_value()});
    return taken;
}

bool CliPlatform::askOnTerminal(const std::string& text, const std::string& caption) {
    std::cerr << caption << "\n" << text << "\n[y/N] " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    const std::string typed(TrimBlanks(line));
    for (const char* yes : {"y", "Y", "yes", "Yes", "j", "J", "ja", "Ja"})
        if (typed == yes)
            return true;
    return false;
}

bool CliPlatform::confirmDestruction(const std::string& text, const std::string& caption) {
    if (answer)
        return *answer;
    if (terminal)
        return askOnTerminal(text, caption);
    showMessage(text + "\n" + words(ErrorValue(ErrorKind::NotConfirmed)));
    return false;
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
