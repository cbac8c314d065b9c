// "book": the player's book of played tickets from the command line, through the same operations
// as the page "Meine Scheine".
#include <cmath>
#include <fstream>
#include <sstream>

#include "book/BookFile.h"
#include "cli/Commands.h"
#include "draws/Dates.h"
#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "lotto/Eras.h"
#include "ui/BookPage.h"
#include "ui/OddsRows.h"
#include "ui/Words.h"

namespace zw::cli {

namespace {

constexpr const char* kBookActions = "add, list, check, balance, remove, export, import";

constexpr std::size_t kLargestRowsFile = 16 << 20;

double Gbp(std::int64_t pence) {
    return static_cast<double>(pence) / 100;
}

// Pounds rounded to pence, as JSON numbers.
double Pounds(double gbp) {
    return std::round(gbp * 100) / 100;
}

nlohmann::json TicketJson(const BookEntry& entry) {
    const book::Ticket& t = entry.ticket;
    nlohmann::json rows = nlohmann::json::array();
    for (odds::RowMask row : t.rows)
        rows.push_back(odds::NumbersOf(row));
    const book::TicketResult result = entry.result.value_or(book::TicketResult{});
    nlohmann::json wins = nlohmann::json::object();
    for (const odds::PrizeClassInfo& info : odds::PrizeTable())
        wins[std::string(info.name)] =
            result.wins[static_cast<std::size_t>(odds::Index(info.prizeClass))];
    const std::int64_t paid = t.pricePence * static_cast<std::int64_t>(t.rows.size()) * t.draws;
    return {{"id", t.id},
            {"rows", rows},
            {"from", FormatIsoDate(t.from)},
            {"draws", t.draws},
            {"days", book::PlayDaysWord(t.days)},
            {"round", t.round},
            {"priceGbp", Gbp(t.pricePence)},
            {"note", t.note},
            {"wins", wins},
            {"paidGbp", Gbp(paid)},
            {"wonGbp", Gbp(result.wonPence + t.jackpotPence)},
            {"jackpotGbp", Gbp(t.jackpotPence)},
            {"luckyDips", result.luckyDips},
            {"open", entry.result ? result.openDraws : std::int64_t{t.draws}},
            {"checked", entry.result.has_value()}};
}

void PrintTicket(Context& context, const BookEntry& entry) {
    const book::Ticket& t = entry.ticket;
    context.text << "#" << t.id << "  " << FormatDate(t.from) << "  " << t.draws << " x "
                 << book::PlayDaysWord(t.days) << "  " << t.rows.size() << " rows at "
                 << book::PenceText(t.pricePence) << " GBP";
    if (entry.result) {
        const auto& r = *entry.result;
        context.text << "  paid " << book::PenceText(r.paidPence) << "  won "
                     << book::PenceText(r.wonPence) << "  Lucky Dips " << r.luckyDips << "  open "
                     << r.openDraws << "  " << WinsText(context.main.form, r);
    } else {
        context.text << "  not checked yet";
    }
    if (!t.note.empty())
        context.text << "  (" << t.note << ")";
    context.text << '\n';
}

int ListTickets(Context& context, const std::vector<BookEntry>& entries) {
    nlohmann::json tickets = nlohmann::json::array();
    for (const BookEntry& entry : entries) {
        tickets.push_back(TicketJson(entry));
        if (!context.json)
            PrintTicket(context, entry);
    }
    context.out["tickets"] = tickets;
    return 0;
}

std::vector<odds::RowMask> RowsFromFileOrSheet(Context& context,
                                               const std::optional<std::string>& path) {
    if (path) {
        const OddsRows input = OddsRowsFromText(ReadWholeFile(*path, kLargestRowsFile));
        if (!input.ignored.empty())
            throw ShownError(
                ErrorValue(ErrorKind::FileAtLine,
                           {*path, std::to_string(input.ignored.front().row),
                            Words(context.main.form).RowFault(input.ignored.front().reason)}));
        return input.rows;
    }
    const OddsRows input = SheetOddsRows(context.main.form);
    if (!input.ignored.empty())
        throw ShownError(
            ErrorValue(ErrorKind::TipSheetRowLeftOut,
                       {std::to_string(input.ignored.front().row),
                        Words(context.main.form).RowFault(input.ignored.front().reason)}));
    return input.rows;
}

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < low ||
        std::stoi(text) > high)
        throw UsageError(ErrorValue(ErrorKind::UsageNotInRange,
                                    {option, text, std::to_string(low), std::to_string(high)}));
    return std::stoi(text);
}

int AddCommand(Context& context) {
    const auto rowsFile = TakeOption(context, "--rows");
    const auto from = TakeOption(context, "--from");
    const auto draws = TakeOption(context, "--draws");
    const auto days = TakeOption(context, "--days");
    const auto round = TakeOption(context, "--round");
    const auto price = TakeOption(context, "--price");
    const auto note = TakeOption(context, "--note");
    RequireNoMoreArguments(context);
    if (!from)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"book add", "--from DATE"}));
    TicketInput input;
    input.from = ParseDateArgument(*from);
    if (draws)
        input.draws = WholeNumber("--draws", *draws, 1, book::kMostDrawsPerTicket);
    if (days) {
        const auto parsed = book::PlayDaysFromWord(*days);
        if (!parsed)
            throw UsageError(
                ErrorValue(ErrorKind::UsageNotOneOf, {"--days", *days, "wed, sat, both"}));
        input.days = *parsed;
    }
    if (round)
        input.round = WholeNumber("--round", *round, 1, 2);
    if (price) {
        input.pricePence = book::PenceFromText(*price);
        if (!input.pricePence)
            throw UsageError(ErrorValue(ErrorKind::UsageNotAPrice, {"--price", *price}));
    }
    if (note)
        input.note = *note;
    std::optional<BookEntry> added;
    const bool ok = context.main.Run([&] {
        input.rows = RowsFromFileOrSheet(context, rowsFile);
        const book::Ticket ticket = context.main.book.Add(input);
        for (const BookEntry& entry : context.main.book.entries)
            if (entry.ticket.id == ticket.id)
                added = entry;
    });
    if (!ok || !added)
        return 1;
    context.out["ticket"] = TicketJson(*added);
    if (!context.json)
        PrintTicket(context, *added);
    return 0;
}

int ListOrCheckCommand(Context& context, bool check) {
    RequireNoMoreArguments(context);
    std::vector<BookEntry> entries;
    if (!context.main.Run(
            [&] { entries = check ? context.main.book.Check() : context.main.book.List(); }))
        return 1;
    return ListTickets(context, entries);
}

int BalanceCommand(Context& context) {
    const auto year = TakeOption(context, "--year");
    RequireNoMoreArguments(context);
    std::optional<int> wanted;
    if (year)
        wanted = WholeNumber("--year", *year, 1994, 9999);
    book::BookBalance balance;
    if (!context.main.Run([&] { balance = context.main.book.Balance(wanted); }))
        return 1;
    const book::Money& all = balance.all;
    context.out["paidGbp"] = Gbp(all.paidPence);
    context.out["wonGbp"] = Gbp(all.wonPence + all.jackpotPence);
    context.out["jackpotGbp"] = Gbp(all.jackpotPence);
    context.out["luckyDips"] = all.luckyDips;
    context.out["expectedReturnGbp"] = Pounds(all.expectedGbp);
    context.out["percentile"] =
        balance.shareBelow ? nlohmann::json(*balance.shareBelow * 100) : nlohmann::json(nullptr);
    context.out["checkedDraws"] = all.checkedDraws;
    context.out["openDraws"] = all.openDraws;
    nlohmann::json years = nlohmann::json::array();
    for (const book::YearBalance& y : balance.years)
        years.push_back({{"year", y.year},
                         {"paidGbp", Gbp(y.money.paidPence)},
                         {"wonGbp", Gbp(y.money.wonPence)},
                         {"luckyDips", y.money.luckyDips},
                         {"expectedReturnGbp", Pounds(y.money.expectedGbp)}});
    context.out["years"] = years;
    nlohmann::json tickets = nlohmann::json::array();
    for (const book::TicketBalance& t : balance.tickets)
        tickets.push_back({{"id", t.id},
                           {"paidGbp", Gbp(t.money.paidPence)},
                           {"wonGbp", Gbp(t.money.wonPence)},
                           {"luckyDips", t.money.luckyDips},
                           {"expectedReturnGbp", Pounds(t.money.expectedGbp)}});
    context.out["tickets"] = tickets;
    if (!context.json)
        for (const std::string& line : BalanceLines(context.main.form, balance))
            context.text << line << '\n';
    return 0;
}

int RemoveCommand(Context& context) {
    if (context.args.empty() || context.args[0].starts_with("--"))
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"book remove", "ID"}));
    const std::int64_t id = WholeNumber("ID", context.args[0], 1, 999'999);
    context.args.erase(context.args.begin());
    // "book remove ID --answer yes": the global answer may also follow the command.
    if (const auto answer = TakeOption(context, "--answer")) {
        if (*answer != "yes" && *answer != "no")
            throw UsageError(
                ErrorValue(ErrorKind::UsageNotOneOf, {"--answer", *answer, "yes, no"}));
        context.platform.answer = *answer == "yes";
    }
    RequireNoMoreArguments(context);
    bool removed = false;
    const bool ok = context.main.Run([&] { removed = context.main.book.Remove(id); });
    context.out["removed"] = removed ? nlohmann::json(id) : nlohmann::json(nullptr);
    if (!context.json && removed)
        context.text << "removed: #" << id << '\n';
    return ok && removed ? 0 : 1;
}

int JackpotCommand(Context& context) {
    if (context.args.size() < 2 || context.args[0].starts_with("--"))
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"book jackpot", "ID GBP"}));
    const std::int64_t id = WholeNumber("ID", context.args[0], 1, 999'999);
    const std::string amount = context.args[1];
    context.args.erase(context.args.begin(), context.args.begin() + 2);
    RequireNoMoreArguments(context);
    std::int64_t pence = 0;
    if (amount.find_first_not_of("0.") != std::string::npos) {
        const auto parsed = book::PenceFromText(amount);
        if (!parsed)
            throw UsageError(ErrorValue(ErrorKind::UsageNotAJackpotShare, {"GBP", amount}));
        pence = *parsed;
    }
    bool set = false;
    if (!context.main.Run([&] { set = context.main.book.SetJackpot(id, pence); }) || !set)
        return 1;
    for (const BookEntry& entry : context.main.book.entries)
        if (entry.ticket.id == id) {
            context.out["ticket"] = TicketJson(entry);
            if (!context.json)
                PrintTicket(context, entry);
        }
    return 0;
}

std::string FileArgument(Context& context, const char* command) {
    if (context.args.empty() || context.args[0].starts_with("--"))
        throw UsageError(
            ErrorValue(ErrorKind::UsageNeeds, {std::string("book ") + command, "FILE"}));
    std::string path = context.args[0];
    context.args.erase(context.args.begin());
    RequireNoMoreArguments(context);
    return path;
}

int ExportOrImportCommand(Context& context, bool import) {
    const std::string path = FileArgument(context, import ? "import" : "export");
    std::size_t count = 0;
    const bool ok = context.main.Run([&] {
        if (import) {
            count = static_cast<std::size_t>(context.main.book.Import(path));
        } else {
            context.main.book.Export(path);
            count = context.main.book.List().size();
        }
    });
    if (!ok)
        return 1;
    context.out["tickets"] = count;
    if (!context.json)
        context.text << (import ? "imported: " : "exported: ") << count << " tickets\n";
    return 0;
}

}  // namespace

int BookCommand(Context& context) {
    if (context.args.empty())
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"book", kBookActions}));
    const std::string action = context.args[0];
    context.args.erase(context.args.begin());
    if (action == "add")
        return AddCommand(context);
    if (action == "list")
        return ListOrCheckCommand(context, false);
    if (action == "check")
        return ListOrCheckCommand(context, true);
    if (action == "balance")
        return BalanceCommand(context);
    if (action == "remove")
        return RemoveCommand(context);
    if (action == "jackpot")
        return JackpotCommand(context);
    if (action == "export")
        return ExportOrImportCommand(context, false);
    if (action == "import")
        return ExportOrImportCommand(context, true);
    throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf, {"book", action, kBookActions}));
}

}  // namespace zw::cli
