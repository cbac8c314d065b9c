// "book check" on 10,000 tickets of 12 rows, each played for every draw of the 6/59 game: the
// book's check (through its draw index and the row comparison) beside a plain loop over tickets,
// draws and rows, and the whole command's work with the book file read and the results written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "book/BookFile.h"
#include "book/TicketCheck.h"
#include "draws/Dates.h"
#include "lotto/Eras.h"

namespace zw::bench {
namespace {

constexpr int kTickets = 10'000;

odds::RowMask RandomRow(std::mt19937_64& random) {
    std::uniform_int_distribution<int> number(1, odds::kHighestNumber);
    odds::RowMask row = 0;
    while (std::popcount(row) < odds::kNumbersPerRow)
        row |= odds::NumberBit(number(random));
    return row;
}

struct Era {
    std::vector<book::DrawIndex::Entry> draws;
    std::vector<book::Ticket> tickets;

    Era() {
        std::mt19937_64 random(59);
        const int first = lotto::CurrentEra().firstDraw;
        const int last = static_cast<int>(DateFromCivil(2026, 12, 12));
        int drawDays = 0;
        for (int day = first; day <= last; ++day) {
            const int weekday = Wochentag(day);
            if (weekday != 4 && weekday != 7)
                continue;
            ++drawDays;
            for (int round = 1; round <= lotto::RoundsPerNight(day); ++round) {
                const odds::RowMask numbers = RandomRow(random);
                int bonus = 1;
                while (numbers & odds::NumberBit(bonus))
                    ++bonus;
                draws.push_back({day, round, {numbers, bonus}});
            }
        }
        for (int t = 0; t < kTickets; ++t) {
            book::Ticket ticket;
            ticket.id = t + 1;
            for (int r = 0; r < 12; ++r)
                ticket.rows.push_back(RandomRow(random));
            ticket.from = first;
            ticket.draws = drawDays;
            ticket.pricePence = 200;
            tickets.push_back(std::move(ticket));
        }
    }
};

const Era& TheEra() {
    static const Era era;
    return era;
}

std::int64_t Checked(const std::vector<book::TicketResult>& results) {
    std::int64_t wins = 0;
    for (const auto& r : results)
        for (auto w : r.wins)
            wins += w;
    return wins;
}

void BookCheck(benchmark::State& state) {
    const Era& era = TheEra();
    std::vector<book::TicketResult> results;
    for (auto _ : state) {
        const book::DrawIndex index(era.draws);
        results.clear();
        for (const book::Ticket& ticket : era.tickets)
            results.push_back(book::CheckTicketDraws(ticket, index));
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["wins"] = static_cast<double>(Checked(results));
    state.counters["draws"] = static_cast<double>(era.tickets.front().draws);
}

// Every ticket against every draw of its days, row by row: the same counts by plain means.
void PlainLoop(benchmark::State& state) {
    const Era& era = TheEra();
    std::map<int, std::vector<const book::DrawIndex::Entry*>> byDay;
    for (const auto& entry : era.draws)
        byDay[entry.day].push_back(&entry);
    std::vector<book::TicketResult> results;
    for (auto _ : state) {
        results.assign(era.tickets.size(), {});
        for (std::size_t t = 0; t < era.tickets.size(); ++t) {
            const book::Ticket& ticket = era.tickets[t];
            int played = 0;
            for (const auto& [day, entries] : byDay) {
                if (played == ticket.draws)
                    break;
                ++played;
                const book::DrawIndex::Entry& draw = *entries.front();
                for (odds::RowMask row : ticket.rows) {
                    const int matches = std::popcount(row & draw.draw.numbers);
                    const int c = matches == 6 ? 0
                                  : matches == 5
                                      ? ((row & odds::NumberBit(draw.draw.bonus)) ? 1 : 2)
                                  : matches >= 2 ? 7 - matches
                                                 : -1;
                    if (c >= 0)
                        ++results[t].wins[static_cast<std::size_t>(c)];
                }
            }
        }
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["wins"] = static_cast<double>(Checked(results));
}

// The command's work: the tickets read from the book, checked, and every result written in one
// transaction.
void BookCheckWithFile(benchmark::State& state) {
    const Era& era = TheEra();
    const auto folder = std::filesystem::temp_directory_path() / "ziehwerk-book-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "book.sqlite").string();
    {
        book::BookFile file(path);
        file.Import(era.tickets);
    }
    for (auto _ : state) {
        book::BookFile file(path);
        const book::DrawIndex index(era.draws);
        std::map<std::int64_t, book::TicketResult> results;
        for (const book::Ticket& ticket : file.Tickets())
            results[ticket.id] = book::CheckTicketDraws(ticket, index);
        file.StoreResults(results);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BookCheck)->Name("Book/check_10000x12")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoop)->Name("Book/plain_loop_10000x12")->Unit(benchmark::kMillisecond);
BENCHMARK(BookCheckWithFile)
    ->Name("Book/check_with_file_10000x12")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zw::bench
