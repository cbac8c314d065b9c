#include "form/DrawDateList.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "draws/Dates.h"
#include "draws/UpdateReply.h"
#include "lotto/Eras.h"

namespace zw {

namespace {

bool digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

int number(std::string_view text) {
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// One line, or nullopt when it is not "yyyymmdd,r" with a real date in the game's history and a
// round count its night can hold.
std::optional<ListedNight> readLine(std::string_view line) {
    if (line.size() != 10 || line[8] != ',' || !digits(line.substr(0, 8)) ||
        !digits(line.substr(9)))
        return std::nullopt;
    const int year = number(line.substr(0, 4));
    const int month = number(line.substr(4, 2));
    const int day = number(line.substr(6, 2));
    if (!IsValidCivil(year, month, day))
        return std::nullopt;
    const double date = DateFromCivil(year, month, day);
    const int rounds = number(line.substr(9));
    if (date < lotto::kGameEras.front().firstDraw || rounds < 1 ||
        rounds > lotto::RoundsPerNight(date))
        return std::nullopt;
    return ListedNight{date, rounds};
}

}  // namespace

DrawDateList ParseDrawDateList(std::string_view body, double today) {
    DrawDateList list;
    const auto refuse = [&](DrawDateListProblem problem, std::size_t line) {
        DrawDateList refused;
        refused.problem = problem;
        refused.badLine = line;
        return refused;
    };
    std::size_t lineNumber = 0;
    for (std::string_view line : ReplyLines(body)) {
        ++lineNumber;
        const auto night = readLine(line);
        if (!night || (!list.nights.empty() && night->date <= list.nights.back().date))
            return refuse(DrawDateListProblem::Unreadable, lineNumber);
        if (night->date > today)
            return refuse(DrawDateListProblem::AfterToday, lineNumber);
        list.nights.push_back(*night);
    }
    // A service holds at least one draw; an empty 200 is no list.
    if (list.nights.empty())
        return refuse(DrawDateListProblem::Unreadable, 0);
    return list;
}

}  // namespace zw
