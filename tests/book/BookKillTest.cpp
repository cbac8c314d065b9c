// "book add", "book check" and "book import" run as real processes and killed at random moments:
// afterwards the book opens, passes its whole-file check and holds the state before or after the
// command, never a part of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>

#include "book/BookFile.h"
#include "draws/Dates.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

using test::TestHome;

pid_t StartCli(const TestHome& home, const std::vector<std::string>& command) {
    std::vector<std::string> args = {test::CliExe(),  "--home",  home.home(), "--settings",
                                     home.settings(), "--today", "2026-12-12"};
    args.insert(args.end(), command.begin(), command.end());
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Runs the command, kills it after `delay` unless it ended first; true when it was killed.
bool RunAndKill(const TestHome& home, const std::vector<std::string>& command,
                std::chrono::microseconds delay) {
    const pid_t child = StartCli(home, command);
    std::this_thread::sleep_for(delay);
    const bool killed = ::kill(child, SIGKILL) == 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    return killed && WIFSIGNALED(status);
}

// A history of two draws a week over two years, so that a check has work to do.
std::vector<TZiehung> History() {
    std::vector<TZiehung> draws;
    std::mt19937 random(7);
    for (double day = DateFromCivil(2023, 1, 4); day < DateFromCivil(2025, 1, 1); day += 3.5) {
        const double date = std::floor(day);
        std::vector<int> numbers(59);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), random);
        numbers.resize(7);
        draws.push_back(test::MakeDraw(test::MadeUpDraw{FormatDate(date), numbers}));
    }
    return draws;
}

std::string TicketsCsv(int count, std::mt19937& random) {
    std::string text = "id,rows,from,draws,days,round,priceGbp,note\n";
    for (int t = 0; t < count; ++t) {
        std::string rows;
        for (int r = 0; r < 12; ++r) {
            std::vector<int> numbers(59);
            std::iota(numbers.begin(), numbers.end(), 1);
            std::shuffle(numbers.begin(), numbers.end(), random);
            numbers.resize(6);
            std::sort(numbers.begin(), numbers.end());
            std::string row;
            for (int n : numbers)
                row += (row.empty() ? "" : "-") + std::to_string(n);
            rows += (rows.empty() ? "" : " ") + row;
        }
        text += std::to_string(t + 1) + "," + rows + ",2023-01-04,200,both,1,2.00,kill " +
                std::to_string(t) + "\n";
    }
    return text;
}

struct State {
    std::size_t tickets = 0;
    std::size_t results = 0;
};

State Read(const TestHome& home) {
    // Opening runs the whole-file check and throws when it fails.
    book::BookFile file(home.path(book::kBookFileName));
    return {file.Tickets().size(), file.Results().size()};
}

TEST(BookKill, KilledAddCheckAndImportLeaveTheOldOrTheNewBook) {
    TestHome home;
    home.writeDraws(History());
    home.writeFile("rows.txt", "1 2 3 4 5 6\n7 8 9 10 11 12\n");
    std::mt19937 random(2026);
    home.writeFile("many.csv", TicketsCsv(300, random));
    std::uniform_int_distribution<int> micros(0, 120'000);

    int kills = 0;
    for (int round = 0; round < 60 || kills < 100; ++round) {
        ASSERT_LT(round, 400) << "too few commands were killed in their run";
        const State before = Read(home);
        const int kind = round % 3;
        std::vector<std::string> command;
        if (kind == 0)
            command = {"book",   "add",        "--rows",  home.path("rows.txt"),
                       "--from", "2023-01-04", "--draws", "100"};
        else if (kind == 1)
            command = {"book", "check"};
        else
            command = {"book", "import", home.path("many.csv")};
        if (RunAndKill(home, command, std::chrono::microseconds(micros(random))))
            ++kills;
        State after;
        ASSERT_NO_THROW(after = Read(home)) << "round " << round;
        if (kind == 0) {
            EXPECT_TRUE(after.tickets == before.tickets || after.tickets == before.tickets + 1)
                << round;
        } else if (kind == 1) {
            EXPECT_EQ(after.tickets, before.tickets) << round;
            EXPECT_TRUE(after.results == before.results || after.results == after.tickets) << round;
        } else {
            // The 300 tickets come in whole or not at all (and only once).
            EXPECT_TRUE(after.tickets == before.tickets || after.tickets == before.tickets + 300 ||
                        (before.tickets >= 300 && after.tickets == before.tickets))
                << round << ": " << before.tickets << " -> " << after.tickets;
        }
        // A ticket in the book has its result from the last check or none.
        EXPECT_LE(after.results, after.tickets) << round;
    }
    EXPECT_GE(kills, 100);
}

}  // namespace
}  // namespace zw
