#pragma once
// The player's book on disk: an SQLite database of tickets and their last check. Every change
// is one transaction (a killed program leaves the old or the new state), the file is checked
// whole before anything is read or written, and a file that is not a book, is damaged, is newer
// than this program or is held by another program is refused with a clear message; it is never
// replaced or emptied.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "book/Ticket.h"
#include "book/TicketCheck.h"

struct sqlite3;

namespace zw::book {

// The book's file name in the player's folder.
inline constexpr const char* kBookFileName = "Spielbuch.sqlite";
// The layout this program writes; older books are brought up to it when opened.
inline constexpr int kSchemaVersion = 2;

class BookFile {
public:
    // Opens the book, making an empty one when the file does not exist. ShownError says why a
    // file cannot be used.
    explicit BookFile(const std::string& path);
    ~BookFile();
    BookFile(const BookFile&) = delete;
    BookFile& operator=(const BookFile&) = delete;

    const std::string& path() const { return m_path; }

    std::vector<Ticket> Tickets() const;
    std::optional<Ticket> Find(std::int64_t id) const;
    // Stores a new ticket and returns its id.
    std::int64_t Add(const Ticket& ticket);
    // Stores a ticket under its own id again (undo of a removal).
    void Restore(const Ticket& ticket);
    // Records the jackpot share the player won with a ticket; false when there is no such ticket.
    bool SetJackpot(std::int64_t id, std::int64_t pence);
    // Removes a ticket and its check; false when there is none of that id.
    bool Remove(std::int64_t id);
    // Adds every ticket not already in the book (the same rows, draws, price and note), all or
    // none; returns how many were added.
    int Import(const std::vector<Ticket>& tickets);

    // The result of the last check of each ticket.
    std::map<std::int64_t, TicketResult> Results() const;
    // Replaces the stored results of the tickets checked now, in one transaction.
    void StoreResults(const std::map<std::int64_t, TicketResult>& results);

private:
    void exec(const char* sql) const;
    void migrate();
    void insert(const Ticket& ticket, bool withId);
    [[noreturn]] void fail(int code) const;

    std::string m_path;
    sqlite3* m_db = nullptr;
};

}  // namespace zw::book
