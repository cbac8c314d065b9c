#include "book/BookFile.h"

#include <sqlite3.h>

#include <array>
#include <functional>
#include <unordered_set>

#include "draws/IoError.h"

namespace zw::book {

namespace {

// "ZWBK": marks the file as a book of this program, so that another program's database is never
// taken for an empty book and written into.
constexpr int kApplicationId = 0x5A57424B;

// The layout of each version, as the steps from the one before. The first step makes the book.
constexpr std::array<const char*, kSchemaVersion> kMigrations = {
    "CREATE TABLE tickets ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " rows TEXT NOT NULL,"
    " first_day INTEGER NOT NULL,"
    " draws INTEGER NOT NULL,"
    " days TEXT NOT NULL,"
    " round INTEGER NOT NULL,"
    " price_pence INTEGER NOT NULL,"
    " note TEXT NOT NULL);"
    "CREATE TABLE results ("
    " ticket_id INTEGER PRIMARY KEY,"
    " win6 INTEGER NOT NULL, win5b INTEGER NOT NULL, win5 INTEGER NOT NULL,"
    " win4 INTEGER NOT NULL, win3 INTEGER NOT NULL, win2 INTEGER NOT NULL,"
    " paid_pence INTEGER NOT NULL, won_pence INTEGER NOT NULL, lucky_dips INTEGER NOT NULL,"
    " open_draws INTEGER NOT NULL, checked_draws INTEGER NOT NULL);",
    // 2: the jackpot share a player records for a ticket.
    "ALTER TABLE tickets ADD COLUMN jackpot_pence INTEGER NOT NULL DEFAULT 0;",
};

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            m_failed = true;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool failed() const { return m_failed; }
    sqlite3_stmt* get() const { return m_statement; }
    void bind(int index, std::int64_t value) { sqlite3_bind_int64(m_statement, index, value); }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or the error code.
    int step() { return sqlite3_step(m_statement); }
    void reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(m_statement, column);
        return bytes ? std::string(
                           reinterpret_cast<const char*>(bytes),
                           static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

}  // namespace

BookFile::BookFile(const std::string& path) : m_path(path) {
    const int opened =
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const int code = m_db ? sqlite3_extended_errcode(m_db) : opened;
        try {
            fail(code);
        } catch (...) {
            sqlite3_close(m_db);
            m_db = nullptr;
            throw;
        }
    }
    try {
        // Another program writing the book holds it for a moment; wait that long, no more.
        sqlite3_busy_timeout(m_db, 3000);
        // Nothing is written before the whole file has been read and found sound.
        {
            Statement check(m_db, "PRAGMA integrity_check");
            if (check.failed())
                fail(sqlite3_extended_errcode(m_db));
            std::string problems;
            int code;
            while ((code = check.step()) == SQLITE_ROW) {
                const std::string line = check.text(0);
                if (line != "ok")
                    problems += (problems.empty() ? "" : "; ") + line;
            }
            if (code != SQLITE_DONE)
                fail(sqlite3_extended_errcode(m_db));
            if (!problems.empty()) {
                if (problems.size() > 300)
                    problems = problems.substr(0, 300) + "...";
                throw ShownError(ErrorValue(ErrorKind::BookDamaged, {m_path, problems}));
            }
        }
        std::int64_t application = 0, version = 0, objects = 0;
        {
            Statement header(m_db,
                             "SELECT (SELECT application_id FROM pragma_application_id),"
                             " (SELECT user_version FROM pragma_user_version),"
                             " (SELECT count(*) FROM sqlite_master)");
            if (header.failed() || header.step() != SQLITE_ROW)
                fail(sqlite3_extended_errcode(m_db));
            application = header.integer(0);
            version = header.integer(1);
            objects = header.integer(2);
        }
        if (application != kApplicationId && (application != 0 || objects != 0))
            throw ShownError(ErrorValue(ErrorKind::BookNotOurs, {m_path}));
        if (version > kSchemaVersion)
            throw ShownError(ErrorValue(ErrorKind::BookNewer, {m_path, std::to_string(version),
                                                               std::to_string(kSchemaVersion)}));
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        if (version < kSchemaVersion)
            migrate();
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

BookFile::~BookFile() {
    sqlite3_close(m_db);
}

void BookFile::fail(int code) const {
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB)
        throw ShownError(ErrorValue(ErrorKind::BookNotSqlite, {m_path}));
    if (primary == SQLITE_CORRUPT)
        throw ShownError(ErrorValue(ErrorKind::BookDamaged, {m_path, sqlite3_errstr(code)}));
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw ShownError(ErrorValue(ErrorKind::BookBusy, {m_path}));
    throw ShownError(ErrorValue(
        ErrorKind::BookDatabaseFailed,
        {m_path, m_db && sqlite3_extended_errcode(m_db) == code ? sqlite3_errmsg(m_db)
                                                                : sqlite3_errstr(code)}));
}

void BookFile::exec(const char* sql) const {
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (code != SQLITE_OK)
        fail(sqlite3_extended_errcode(m_db));
}

namespace {

// One change as one transaction: taken at once for writing, undone unless committed.
class Transaction {
public:
    Transaction(sqlite3* db, const std::function<void(const char*)>& exec)
        : m_db(db), m_exec(exec) {
        m_exec("BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        m_exec("COMMIT");
        m_done = true;
    }

private:
    sqlite3* m_db;
    std::function<void(const char*)> m_exec;
    bool m_done = false;
};

}  // namespace

void BookFile::migrate() {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    // Read again inside the transaction: another program may have made the book meanwhile.
    Statement version(m_db, "PRAGMA user_version");
    if (version.failed() || version.step() != SQLITE_ROW)
        fail(sqlite3_extended_errcode(m_db));
    for (auto step = static_cast<std::size_t>(version.integer(0)); step < kMigrations.size();
         ++step)
        exec(kMigrations[step]);
    exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    transaction.commit();
}

std::vector<Ticket> BookFile::Tickets() const {
    Statement select(
        m_db,
        "SELECT id, rows, first_day, draws, days, round, price_pence, note, jackpot_pence"
        " FROM tickets ORDER BY id");
    if (select.failed())
        fail(sqlite3_extended_errcode(m_db));
    std::vector<Ticket> tickets;
    int code;
    while ((code = select.step()) == SQLITE_ROW) {
        Ticket t;
        t.id = select.integer(0);
        t.rows = RowsFromText(select.text(1));
        t.from = static_cast<int>(select.integer(2));
        t.draws = static_cast<int>(select.integer(3));
        t.days = PlayDaysFromWord(select.text(4)).value_or(PlayDays::Both);
        t.round = static_cast<int>(select.integer(5));
        t.pricePence = select.integer(6);
        t.note = select.text(7);
        t.jackpotPence = select.integer(8);
        tickets.push_back(std::move(t));
    }
    if (code != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
    return tickets;
}

std::optional<Ticket> BookFile::Find(std::int64_t id) const {
    for (Ticket& t : Tickets())
        if (t.id == id)
            return std::move(t);
    return std::nullopt;
}

void BookFile::insert(const Ticket& ticket, bool withId) {
    Statement insert(
        m_db, withId ? "INSERT INTO tickets (rows, first_day, draws, days, round,"
                       " price_pence, note, jackpot_pence, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
                     : "INSERT INTO tickets (rows, first_day, draws, days, round,"
                       " price_pence, note, jackpot_pence) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    if (insert.failed())
        fail(sqlite3_extended_errcode(m_db));
    insert.bind(1, RowsText(ticket.rows));
    insert.bind(2, std::int64_t{ticket.from});
    insert.bind(3, std::int64_t{ticket.draws});
    insert.bind(4, std::string(PlayDaysWord(ticket.days)));
    insert.bind(5, std::int64_t{ticket.round});
    insert.bind(6, ticket.pricePence);
    insert.bind(7, ticket.note);
    insert.bind(8, ticket.jackpotPence);
    if (withId)
        insert.bind(9, ticket.id);
    if (insert.step() != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
}

std::int64_t BookFile::Add(const Ticket& ticket) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    insert(ticket, false);
    const std::int64_t id = sqlite3_last_insert_rowid(m_db);
    transaction.commit();
    return id;
}

void BookFile::Restore(const Ticket& ticket) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    insert(ticket, true);
    transaction.commit();
}

bool BookFile::SetJackpot(std::int64_t id, std::int64_t pence) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    Statement update(m_db, "UPDATE tickets SET jackpot_pence = ? WHERE id = ?");
    if (update.failed())
        fail(sqlite3_extended_errcode(m_db));
    update.bind(1, pence);
    update.bind(2, id);
    if (update.step() != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
    const bool changed = sqlite3_changes(m_db) > 0;
    transaction.commit();
    return changed;
}

bool BookFile::Remove(std::int64_t id) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    Statement remove(m_db, "DELETE FROM tickets WHERE id = ?");
    Statement results(m_db, "DELETE FROM results WHERE ticket_id = ?");
    if (remove.failed() || results.failed())
        fail(sqlite3_extended_errcode(m_db));
    remove.bind(1, id);
    results.bind(1, id);
    if (remove.step() != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
    const bool removed = sqlite3_changes(m_db) > 0;
    if (results.step() != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
    transaction.commit();
    return removed;
}

int BookFile::Import(const std::vector<Ticket>& tickets) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    // What makes two tickets the same play, as one text, so that a large import stays linear.
    auto key = [](const Ticket& t) {
        return RowsText(t.rows) + '|' + std::to_string(t.from) + '|' + std::to_string(t.draws) +
               '|' + PlayDaysWord(t.days) + '|' + std::to_string(t.round) + '|' +
               std::to_string(t.pricePence) + '|' + std::to_string(t.jackpotPence) + '|' + t.note;
    };
    std::unordered_set<std::string> held;
    for (const Ticket& t : Tickets())
        held.insert(key(t));
    int added = 0;
    for (const Ticket& ticket : tickets) {
        if (!held.insert(key(ticket)).second)
            continue;
        insert(ticket, false);
        ++added;
    }
    transaction.commit();
    return added;
}

std::map<std::int64_t, TicketResult> BookFile::Results() const {
    Statement select(m_db,
                     "SELECT ticket_id, win6, win5b, win5, win4, win3, win2, paid_pence,"
                     " won_pence, lucky_dips, open_draws, checked_draws FROM results");
    if (select.failed())
        fail(sqlite3_extended_errcode(m_db));
    std::map<std::int64_t, TicketResult> results;
    int code;
    while ((code = select.step()) == SQLITE_ROW) {
        TicketResult r;
        for (int c = 0; c < odds::kPrizeClasses; ++c)
            r.wins[static_cast<std::size_t>(c)] = select.integer(1 + c);
        r.paidPence = select.integer(7);
        r.wonPence = select.integer(8);
        r.luckyDips = select.integer(9);
        r.openDraws = select.integer(10);
        r.checkedDraws = select.integer(11);
        results[select.integer(0)] = r;
    }
    if (code != SQLITE_DONE)
        fail(sqlite3_extended_errcode(m_db));
    return results;
}

void BookFile::StoreResults(const std::map<std::int64_t, TicketResult>& results) {
    Transaction transaction(m_db, [this](const char* sql) { exec(sql); });
    Statement store(m_db,
                    "INSERT OR REPLACE INTO results (ticket_id, win6, win5b, win5, win4, win3,"
                    " win2, paid_pence, won_pence, lucky_dips, open_draws, checked_draws)"
                    " SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12"
                    " WHERE EXISTS (SELECT 1 FROM tickets WHERE id = ?1)");
    if (store.failed())
        fail(sqlite3_extended_errcode(m_db));
    for (const auto& [id, r] : results) {
        store.reset();
        store.bind(1, id);
        for (int c = 0; c < odds::kPrizeClasses; ++c)
            store.bind(2 + c, r.wins[static_cast<std::size_t>(c)]);
        store.bind(8, r.paidPence);
        store.bind(9, r.wonPence);
        store.bind(10, r.luckyDips);
        store.bind(11, r.openDraws);
        store.bind(12, r.checkedDraws);
        if (store.step() != SQLITE_DONE)
            fail(sqlite3_extended_errcode(m_db));
    }
    transaction.commit();
}

}  // namespace zw::book
