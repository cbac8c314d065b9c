// The book file and what it refuses: tickets the game could not have sold, broken CSV lines, and
// files that are not a book of this program. Nothing refused changes the book.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "book/BookFile.h"
#include "draws/IoError.h"
#include "support/CliRun.h"
#include "support/FormWithDraws.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::RunCliIn;
using test::TestHome;

const std::vector<test::MadeUpDraw> kDraws = {
    {"03.01.2024", {1, 2, 3, 4, 5, 6, 7}},
    {"06.01.2024", {1, 2, 3, 10, 11, 12, 13}},
    {"10.01.2024", {20, 21, 22, 23, 24, 25, 26}},
};

struct Book {
    TestHome home;
    Book() {
        home.writeDraws(kDraws);
        home.writeFile("rows.txt", "1 2 3 4 5 6\n1 2 3 4 5 7\n");
    }
    // The messages shown are echoed on standard error and listed in the JSON.
    test::CliRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), "--json");
        test::CliRun result = RunCliIn(home, args);
        result.err += result.out;
        return result;
    }
    std::string bookPath() const { return home.path(book::kBookFileName); }
    std::string bytes() const { return home.readFile(book::kBookFileName); }
};

TEST(BookFile, TicketsAreCheckedAgainstTheStoredDrawsAndLaterDrawsAreOpen) {
    Book b;
    const auto added = b.run({"book", "add", "--rows", b.home.path("rows.txt"), "--from",
                              "2024-01-01", "--draws", "4", "--price", "2.5", "--note", "Büro"});
    ASSERT_EQ(added.status, 0) << added.err;
    const auto t = added.json()["ticket"];
    EXPECT_EQ(t["from"], "2024-01-01");
    EXPECT_EQ(t["days"], "both");
    EXPECT_EQ(t["note"], "Büro");
    // 03.01: row 1 six, row 2 five with the bonus 7; 06.01: two threes; 10.01: nothing; 13.01
    // is not stored yet.
    EXPECT_EQ(t["wins"]["6"], 1);
    EXPECT_EQ(t["wins"]["5+B"], 1);
    EXPECT_EQ(t["wins"]["3"], 2);
    EXPECT_EQ(t["open"], 1);
    EXPECT_DOUBLE_EQ(t["paidGbp"].get<double>(), 2 * 4 * 2.5);
    EXPECT_DOUBLE_EQ(t["wonGbp"].get<double>(), 1'000'000 + 2 * 30);

    // Saturdays only: 06.01 and 13.01.
    ASSERT_EQ(b.run({"book", "add", "--rows", b.home.path("rows.txt"), "--from", "2024-01-01",
                     "--draws", "2", "--days", "sat"})
                  .status,
              0);
    const auto list = b.run({"book", "list"}).json()["tickets"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["wins"]["3"], 2);
    EXPECT_EQ(list[1]["open"], 1);
    EXPECT_DOUBLE_EQ(list[1]["priceGbp"].get<double>(), 2.0);  // the price of 2024

    const auto removed = b.run({"book", "remove", "2", "--answer", "yes"});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.json()["removed"], 2);
    EXPECT_EQ(b.run({"book", "list"}).json()["tickets"].size(), 1u);
}

TEST(BookFile, ExportAndImportMoveTheBookAndAnImportTwiceAddsNothing) {
    Book a, b;
    for (const char* note : {"eins", "zwei, mit \"Komma\""})
        ASSERT_EQ(a.run({"book", "add", "--rows", a.home.path("rows.txt"), "--from", "2024-01-03",
                         "--draws", "3", "--note", note})
                      .status,
                  0);
    ASSERT_EQ(a.run({"book", "export", a.home.path("book.csv")}).status, 0);
    b.home.writeFile("book.csv", a.home.readFile("book.csv"));
    const auto first = b.run({"book", "import", b.home.path("book.csv")});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.json()["tickets"], 2);
    EXPECT_EQ(b.run({"book", "import", b.home.path("book.csv")}).json()["tickets"], 0);
    auto strip = [](nlohmann::json tickets) {
        for (auto& t : tickets)
            t.erase("id");
        return tickets;
    };
    EXPECT_EQ(strip(b.run({"book", "list"}).json()["tickets"]),
              strip(a.run({"book", "list"}).json()["tickets"]));
}

TEST(BookFile, BadInputIsRefusedWithItsFieldNamedAndNothingWritten) {
    Book b;
    ASSERT_EQ(
        b.run({"book", "add", "--rows", b.home.path("rows.txt"), "--from", "2024-01-03"}).status,
        0);
    const std::string before = b.bytes();
    b.home.writeFile("twice.txt", "1 2 3 4 5 6\n1 2 3 4 5 5\n");
    b.home.writeFile("high.txt", "1 2 3 4 5 60\n");
    b.home.writeFile("empty.txt", "\n");
    const std::string header = "id,rows,from,draws,days,round,priceGbp,note\n";
    const std::string good = "1,1-2-3-4-5-6,2024-01-03,2,both,1,2.00,\n";
    b.home.writeFile("badrow.csv", header + good + "2,1-2-3-4-5,2024-01-03,2,both,1,2.00,\n");
    b.home.writeFile("baddate.csv", header + good + "2,1-2-3-4-5-6,3.3.2024x,2,both,1,2.00,\n");
    b.home.writeFile("badprice.csv", header + good + "2,1-2-3-4-5-6,2024-01-03,2,both,1,0,\n");
    b.home.writeFile("quote.csv", header + good + "2,1-2-3-4-5-6,2024-01-03,2,both,1,2,\"x\n");
    b.home.writeFile("fields.csv", header + good + "2,1-2-3-4-5-6,2024-01-03\n");
    b.home.writeFile("noheader.csv", good);
    const std::string rows = b.home.path("rows.txt");
    struct Case {
        std::vector<std::string> args;
        std::string named;  // in the message
        int status;
    };
    const std::vector<Case> cases = {
        {{"book", "add", "--rows", b.home.path("twice.txt"), "--from", "2024-01-03"}, "Zeile 2", 1},
        {{"book", "add", "--rows", b.home.path("high.txt"), "--from", "2024-01-03"}, "Zeile 1", 1},
        {{"book", "add", "--rows", b.home.path("empty.txt"), "--from", "2024-01-03"},
         "keine Reihe",
         1},
        {{"book", "add", "--rows", rows, "--from", "1990-01-01"}, "Startdatum", 1},
        {{"book", "add", "--rows", rows, "--from", "2030-01-01"}, "Startdatum", 1},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--price", "0"}, "--price", 2},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--price", "-2"}, "--price", 2},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--price", "2.345"}, "--price", 2},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--price", "1000"}, "Preis", 1},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--draws", "0"}, "--draws", 2},
        {{"book", "add", "--rows", rows, "--from", "2024-01-03", "--days", "sun"}, "--days", 2},
        {{"book", "import", b.home.path("badrow.csv")}, "Zeile 3: Reihe 1", 1},
        {{"book", "import", b.home.path("baddate.csv")}, "Zeile 3: Feld from", 1},
        {{"book", "import", b.home.path("badprice.csv")}, "Zeile 3: Feld priceGbp", 1},
        {{"book", "import", b.home.path("quote.csv")}, "Zeile 3", 1},
        {{"book", "import", b.home.path("fields.csv")}, "Zeile 3: 3 Felder", 1},
        {{"book", "import", b.home.path("noheader.csv")}, "Zeile 1", 1},
        {{"book", "remove", "1"}, "", 1},  // no explicit yes
        {{"book", "remove", "7", "--answer", "yes"}, "keinen Schein 7", 1},
    };
    for (const Case& c : cases) {
        const auto run = b.run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.named << "\n" << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.named << "\n" << run.err;
        EXPECT_EQ(b.bytes(), before) << c.named;
    }
    EXPECT_EQ(b.run({"book", "list"}).json()["tickets"].size(), 1u);
}

void WriteSqlite(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(BookFile, AFileThatIsNoBookOfThisProgramIsNeverWritten) {
    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"text", [](const std::string& p) { std::ofstream(p) << std::string(5000, 'x'); },
         "keine SQLite-Datenbank"},
        {"other database",
         [](const std::string& p) { WriteSqlite(p, "CREATE TABLE songs (title TEXT);"); },
         "kein Spielbuch"},
        {"newer",
         [](const std::string& p) {
             WriteSqlite(p,
                         "PRAGMA application_id=1515668043; PRAGMA user_version=99;"
                         "CREATE TABLE tickets (id INTEGER);");
         },
         "neueren Version"},
    };
    for (const Case& c : cases) {
        Book b;
        c.make(b.bookPath());
        const std::string before = b.bytes();
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"book", "list"},
              {"book", "add", "--rows", b.home.path("rows.txt"), "--from", "2024-01-03"}}) {
            const auto run = b.run(args);
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_NE(run.err.find(c.named), std::string::npos) << c.name << ": " << run.err;
        }
        EXPECT_EQ(b.bytes(), before) << c.name;
        EXPECT_FALSE(std::filesystem::exists(b.bookPath() + "-wal")) << c.name;
    }
}

TEST(BookFile, ABookHeldByAnotherProgramIsSaidAndLeftAsItIs) {
    Book b;
    ASSERT_EQ(
        b.run({"book", "add", "--rows", b.home.path("rows.txt"), "--from", "2024-01-03"}).status,
        0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(b.bookPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto run =
        b.run({"book", "add", "--rows", b.home.path("rows.txt"), "--from", "2024-01-03"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("anderen Programm"), std::string::npos) << run.err;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(b.run({"book", "list"}).json()["tickets"].size(), 1u);
}

TEST(BookFile, TheFirstLayoutIsMadeInOneStepAndAnEmptyFileBecomesABook) {
    TestHome home;
    const std::string path = home.path("book.sqlite");
    home.writeFile("book.sqlite", "");
    { book::BookFile file(path); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), book::kSchemaVersion);
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(BookFile, ABookOfTheFirstLayoutIsBroughtUpToDateAndKeepsItsTickets) {
    Book b;
    // The book as the first version of the program wrote it.
    WriteSqlite(b.bookPath(),
                "PRAGMA application_id=1515668043; PRAGMA user_version=1;"
                "CREATE TABLE tickets (id INTEGER PRIMARY KEY AUTOINCREMENT, rows TEXT NOT NULL,"
                " first_day INTEGER NOT NULL, draws INTEGER NOT NULL, days TEXT NOT NULL,"
                " round INTEGER NOT NULL, price_pence INTEGER NOT NULL, note TEXT NOT NULL);"
                "CREATE TABLE results (ticket_id INTEGER PRIMARY KEY, win6 INTEGER NOT NULL,"
                " win5b INTEGER NOT NULL, win5 INTEGER NOT NULL, win4 INTEGER NOT NULL,"
                " win3 INTEGER NOT NULL, win2 INTEGER NOT NULL, paid_pence INTEGER NOT NULL,"
                " won_pence INTEGER NOT NULL, lucky_dips INTEGER NOT NULL,"
                " open_draws INTEGER NOT NULL, checked_draws INTEGER NOT NULL);"
                "INSERT INTO tickets VALUES (4, '1-2-3-4-5-6', 45294, 2, 'both', 1, 200, 'alt');");
    const auto list = b.run({"book", "check"});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto t = list.json()["tickets"].at(0);
    EXPECT_EQ(t["id"], 4);
    EXPECT_EQ(t["note"], "alt");
    EXPECT_EQ(t["wins"]["6"], 1);  // 03.01.2024
    EXPECT_EQ(t["jackpotGbp"], 0.0);

    // The jackpot share the player records counts as won; the share of players does not use it.
    const auto jackpot = b.run({"book", "jackpot", "4", "2500000"});
    ASSERT_EQ(jackpot.status, 0) << jackpot.err;
    // 06.01.2024 brought a 3 (30 GBP) besides.
    EXPECT_DOUBLE_EQ(jackpot.json()["ticket"]["wonGbp"].get<double>(), 2'500'030.0);
    const auto balance = b.run({"book", "balance"}).json();
    EXPECT_DOUBLE_EQ(balance["jackpotGbp"].get<double>(), 2'500'000.0);
    EXPECT_DOUBLE_EQ(balance["wonGbp"].get<double>(), 2'500'030.0);
    EXPECT_EQ(b.run({"book", "jackpot", "9", "10"}).status, 1);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(b.bookPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), book::kSchemaVersion);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(BookFile, UndoTakesBackAnAdditionAndARemovalWithItsNumber) {
    test::FormWithDraws f(kDraws);
    BookPage& page = f.main.book;
    TicketInput input;
    input.rows = {lotto::MaskOf(std::vector<int>{1, 2, 3, 4, 5, 6})};
    input.from = test::FormWithDraws::date("03.01.2024");
    const book::Ticket first = page.Add(input);
    const book::Ticket second = page.Add(input);
    ASSERT_TRUE(page.Undo());  // the second addition
    ASSERT_EQ(page.List().size(), 1u);
    f.platform.yesNoAnswers.push_back(true);
    ASSERT_TRUE(page.Remove(first.id));
    EXPECT_TRUE(page.List().empty());
    ASSERT_TRUE(page.Undo());  // the removal
    const auto entries = page.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ticket.id, first.id);
    EXPECT_TRUE(entries[0].ticket.SamePlay(first));
    EXPECT_TRUE(page.Undo());  // the first addition
    EXPECT_FALSE(page.Undo());
    EXPECT_TRUE(page.List().empty());
    EXPECT_NE(second.id, first.id);
}

}  // namespace
}  // namespace zw
