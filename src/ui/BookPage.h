#pragma once
// The page "Meine Scheine": the player's book of played tickets, what they won against the
// stored draws and what chance says about it. The command line's "book" commands run the same
// operations. Each operation opens the book afresh, since the window and the command line may
// both change it; opening the page and every change check the tickets against the draws.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/Balance.h"
#include "book/BookFile.h"
#include "book/Ticket.h"
#include "book/TicketCheck.h"
#include "form/Form1.h"
#include "odds/Rows.h"

namespace zw {

// The page's name among the window's pages.
inline constexpr const char* kBookPageName = "BookSheet";

// The book in the player's folder (Home, or the data folder of an installed program).
std::string BookPath(const TForm1& form);
// The stored draws as the book looks them up.
book::DrawIndex StoredDrawIndex(TForm1& form);

// A ticket with the result of its last check (none before the first).
struct BookEntry {
    book::Ticket ticket;
    std::optional<book::TicketResult> result;
};

// The ticket a player describes: rows and play; the price per row and draw defaults to the
// era's price of the first day played.
struct TicketInput {
    std::vector<odds::RowMask> rows;
    double from = 0;
    int draws = 1;
    book::PlayDays days = book::PlayDays::Both;
    int round = 1;
    std::optional<std::int64_t> pricePence;
    std::string note;
};

class BookPage {
public:
    explicit BookPage(TForm1& form);

    // Stores the ticket (refused with the field named when the game could not have sold it),
    // then checks the book. Returns it as stored.
    book::Ticket Add(const TicketInput& input);
    // Records the jackpot share the player won with a ticket (0 takes it back); false when there
    // is no such ticket.
    bool SetJackpot(std::int64_t id, std::int64_t pence);
    // Asks before the ticket goes; false when there is no such ticket or the answer was no.
    bool Remove(std::int64_t id);
    // Takes back the last addition or removal of this page; false when there is none.
    bool Undo();
    bool CanUndo() const { return !m_undo.empty(); }

    // Every ticket checked against the stored draws, the results stored in the book.
    std::vector<BookEntry> Check();
    // The tickets with the results of their last check.
    std::vector<BookEntry> List();
    book::BookBalance Balance(std::optional<int> year = std::nullopt);

    // The book as CSV; the tickets of a CSV added (those already in the book are kept once).
    void Export(const std::string& path);
    int Import(const std::string& path);

    // The window's actions: the rows of the sheet, of the wheel on the page "Systeme", or of a
    // tip file chosen, as a ticket with the page's start date, draws, days and price.
    void AddFromSheet();
    void AddFromWheel(const std::vector<odds::RowMask>& rows);
    void AddFromTipFile();
    void RemoveSelected();
    void ExportAsked();
    void ImportAsked();
    // Opening the page: the tickets checked against the draws as they are now.
    void Refresh();

    std::int64_t selected = 0;  // the ticket chosen in the table; 0 for none
    std::string status;         // the outcome of the last action
    // What the page shows, from the last Refresh or change.
    std::vector<BookEntry> entries;
    std::optional<book::BookBalance> balance;

private:
    struct UndoStep {
        bool added = false;  // an addition (undone by removing), else a removal
        book::Ticket ticket;
    };
    TicketInput pageInput(std::vector<odds::RowMask> rows) const;
    void addAndShow(const TicketInput& input);

    TForm1& m_form;
    std::vector<UndoStep> m_undo;
    bool m_dated = false;  // the start date was set to today once
};

// The sentence on the share of players who would have won less: "Mit diesen Reihen hätten 62 %
// aller Spieler weniger gewonnen."
std::string ShareSentence(const TForm1& form, const book::BookBalance& balance);
// The balance as lines of text, in the form's language: paid, won, Lucky Dips, expected, share.
std::vector<std::string> BalanceLines(const TForm1& form, const book::BookBalance& balance);
// The wins of a ticket in one line: "3 × 3 Richtige, 1 × 2 Richtige" or "keine Gewinne".
std::string WinsText(const TForm1& form, const book::TicketResult& result);

}  // namespace zw
