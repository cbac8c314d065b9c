#include "ui/BookPage.h"

#include <algorithm>
#include <cmath>

#include "book/BookCsv.h"
#include "book/BookTexts.h"
#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/StatusTextTable.h"
#include "draws/TextFile.h"
#include "draws/TipFileContent.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"
#include "ui/OddsPanel.h"
#include "ui/OddsRows.h"
#include "ui/Words.h"

namespace zw {

namespace {

// A book of many years of tickets is far below this; more is not a book.
constexpr std::size_t kLargestBookCsv = 64 << 20;

std::vector<BookEntry> Entries(const book::BookFile& file) {
    const auto results = file.Results();
    std::vector<BookEntry> entries;
    for (book::Ticket& ticket : file.Tickets()) {
        const auto found = results.find(ticket.id);
        entries.push_back({std::move(ticket),
                           found == results.end() ? std::nullopt : std::optional(found->second)});
    }
    return entries;
}

std::vector<BookEntry> CheckAll(book::BookFile& file, const book::DrawIndex& index) {
    std::map<std::int64_t, book::TicketResult> results;
    std::vector<BookEntry> entries;
    for (book::Ticket& ticket : file.Tickets()) {
        const book::TicketResult result = book::CheckTicketDraws(ticket, index);
        results[ticket.id] = result;
        entries.push_back({std::move(ticket), result});
    }
    file.StoreResults(results);
    return entries;
}

FileDialogRequest CsvRequest(const TForm1& form) {
    FileDialogRequest request;
    request.filter = StatusText(form, "Spielbuch als CSV (*.csv)");
    request.defaultExtension = "csv";
    request.proposedName = "Spielbuch.csv";
    return request;
}

std::string Gbp(const TForm1& form, double pounds) {
    return Words(form).Fixed(pounds, 2);
}

}  // namespace

std::string BookPath(const TForm1& form) {
    return form.Home + book::kBookFileName;
}

book::DrawIndex StoredDrawIndex(TForm1& form) {
    return book::DrawIndex::FromRecords(CurrentDraws(form.DatabasePath())->draws);
}

BookPage::BookPage(TForm1& form) : m_form(form) {
    Control& from = m_form["BookFromDate"];
    from.minDate = kEarliestPickerDate;
    from.date = kEarliestPickerDate;
}

book::Ticket BookPage::Add(const TicketInput& input) {
    book::Ticket ticket;
    ticket.rows = input.rows;
    if (!std::isfinite(input.from) || !IsRepresentableDate(input.from))
        throw ShownError(ErrorValue(ErrorKind::TicketStartNotADate));
    ticket.from = static_cast<int>(std::floor(input.from));
    ticket.draws = input.draws;
    ticket.days = input.days;
    ticket.round = input.round;
    ticket.pricePence = input.pricePence.value_or(lotto::RowPricePence(ticket.from));
    ticket.note = input.note;
    book::ValidateTicket(ticket, m_form.platform.today());
    book::BookFile file(BookPath(m_form));
    ticket.id = file.Add(ticket);
    m_undo.push_back({true, ticket});
    entries = CheckAll(file, StoredDrawIndex(m_form));
    balance.reset();
    return ticket;
}

bool BookPage::SetJackpot(std::int64_t id, std::int64_t pence) {
    book::BookFile file(BookPath(m_form));
    auto ticket = file.Find(id);
    if (!ticket) {
        m_form.platform.showMessage(FillIn(
            StatusText(m_form, "Im Spielbuch gibt es keinen Schein %1."), {std::to_string(id)}));
        return false;
    }
    ticket->jackpotPence = pence;
    book::ValidateTicket(*ticket, m_form.platform.today());
    file.SetJackpot(id, pence);
    entries = Entries(file);
    balance.reset();
    return true;
}

bool BookPage::Remove(std::int64_t id) {
    book::BookFile file(BookPath(m_form));
    const auto ticket = file.Find(id);
    if (!ticket) {
        m_form.platform.showMessage(FillIn(
            StatusText(m_form, "Im Spielbuch gibt es keinen Schein %1."), {std::to_string(id)}));
        return false;
    }
    const std::string question =
        FillIn(StatusText(m_form, "Schein %1 (%2 Reihen ab %3) aus dem Spielbuch entfernen?"),
               {std::to_string(id), std::to_string(ticket->rows.size()), FormatDate(ticket->from)});
    if (!m_form.platform.askYesNo(question, StatusText(m_form, "Meine Scheine"),
                                  QuestionKind::DestroysData))
        return false;
    if (!file.Remove(id))
        return false;
    m_undo.push_back({false, *ticket});
    entries = Entries(file);
    balance.reset();
    return true;
}

bool BookPage::Undo() {
    if (m_undo.empty())
        return false;
    const UndoStep step = m_undo.back();
    book::BookFile file(BookPath(m_form));
    if (step.added)
        file.Remove(step.ticket.id);
    else
        file.Restore(step.ticket);
    m_undo.pop_back();
    entries = CheckAll(file, StoredDrawIndex(m_form));
    balance.reset();
    status = step.added ? FillIn(StatusText(m_form, "Schein %1 wieder entfernt."),
                                 {std::to_string(step.ticket.id)})
                        : FillIn(StatusText(m_form, "Schein %1 wieder im Spielbuch."),
                                 {std::to_string(step.ticket.id)});
    return true;
}

std::vector<BookEntry> BookPage::Check() {
    book::BookFile file(BookPath(m_form));
    entries = CheckAll(file, StoredDrawIndex(m_form));
    return entries;
}

std::vector<BookEntry> BookPage::List() {
    book::BookFile file(BookPath(m_form));
    entries = Entries(file);
    return entries;
}

book::BookBalance BookPage::Balance(std::optional<int> year) {
    book::BookFile file(BookPath(m_form));
    return book::ComputeBalance(file.Tickets(), StoredDrawIndex(m_form), year);
}

void BookPage::Export(const std::string& path) {
    book::BookFile file(BookPath(m_form));
    WriteFileAtomically(path, book::BookCsvText(file.Tickets()));
}

int BookPage::Import(const std::string& path) {
    // The whole file is read and every line checked before the book is opened for writing.
    const auto tickets =
        book::TicketsFromCsv(ReadWholeFile(path, kLargestBookCsv), path, m_form.platform.today());
    book::BookFile file(BookPath(m_form));
    const int added = file.Import(tickets);
    entries = CheckAll(file, StoredDrawIndex(m_form));
    balance.reset();
    return added;
}

TicketInput BookPage::pageInput(std::vector<odds::RowMask> rows) const {
    TicketInput input;
    input.rows = std::move(rows);
    input.from = m_form["BookFromDate"].date;
    input.draws = m_form["BookDrawsUpDown"].position;
    const bool wednesday = m_form["BookWednesday"].checked;
    const bool saturday = m_form["BookSaturday"].checked;
    if (!wednesday && !saturday)
        throw ShownError(ErrorValue(ErrorKind::TicketNoPlayDay));
    input.days = wednesday && saturday ? book::PlayDays::Both
                 : wednesday           ? book::PlayDays::Wednesday
                                       : book::PlayDays::Saturday;
    input.round = m_form["BookRoundUpDown"].position;
    const std::string& price = m_form["BookPriceEdit"].text;
    if (price.find_first_not_of(' ') != std::string::npos) {
        const auto pounds = Words(m_form).ParseNumber(price);
        if (!pounds || *pounds <= 0 || *pounds > 100 ||
            std::fabs(*pounds * 100 - std::round(*pounds * 100)) > 1e-6)
            throw ShownError(ErrorValue(ErrorKind::TicketPriceNotAnAmount, {price}));
        input.pricePence = static_cast<std::int64_t>(std::llround(*pounds * 100));
    }
    input.note = m_form["BookNoteEdit"].text;
    return input;
}

void BookPage::addAndShow(const TicketInput& input) {
    const book::Ticket ticket = Add(input);
    status = FillIn(StatusText(m_form, "Schein %1 mit %2 Reihen ins Spielbuch aufgenommen."),
                    {std::to_string(ticket.id), std::to_string(ticket.rows.size())});
    selected = ticket.id;
}

void BookPage::AddFromSheet() {
    const OddsRows rows = SheetOddsRows(m_form);
    if (!rows.ignored.empty())
        throw ShownError(ErrorValue(ErrorKind::TipSheetRowLeftOut,
                                    {std::to_string(rows.ignored.front().row),
                                     Words(m_form).RowFault(rows.ignored.front().reason)}));
    if (rows.rows.empty())
        throw ShownError(ErrorValue(ErrorKind::TipSheetWithoutRows));
    addAndShow(pageInput(rows.rows));
}

void BookPage::AddFromWheel(const std::vector<odds::RowMask>& rows) {
    if (rows.empty())
        throw ShownError(ErrorValue(ErrorKind::WheelWithoutRows, {}));
    addAndShow(pageInput(rows));
}

void BookPage::AddFromTipFile() {
    FileDialogRequest request;
    request.filter = "Tippdatei (*.tkz)";
    request.defaultExtension = "tkz";
    const auto path = m_form.platform.openFileDialog(request);
    if (!path)
        return;
    const TipFileContent content =
        ParseTipFile(ReadWholeFile(*path, kLargestBookCsv), CodePage::Windows1252);
    std::string text;
    for (const auto& fields : content.rows) {
        std::string line;
        for (const std::string& field : fields)
            line += (line.empty() ? "" : ",") + field;
        text += line + "\n";
    }
    const OddsRows rows = OddsRowsFromText(text);
    if (!rows.ignored.empty())
        throw ShownError(ErrorValue(ErrorKind::TipFileBadRow,
                                    {*path, std::to_string(rows.ignored.front().row)}));
    if (rows.rows.empty())
        throw ShownError(ErrorValue(ErrorKind::TipFileWithoutRows, {*path}));
    addAndShow(pageInput(rows.rows));
}

void BookPage::RemoveSelected() {
    if (selected == 0) {
        status = StatusText(m_form, "Bitte zuerst einen Schein in der Tabelle wählen.");
        return;
    }
    const std::int64_t id = selected;
    if (Remove(id)) {
        status = FillIn(StatusText(m_form, "Schein %1 entfernt (Strg+Z nimmt es zurück)."),
                        {std::to_string(id)});
        selected = 0;
    }
}

void BookPage::ExportAsked() {
    const auto path = m_form.platform.saveFileDialog(CsvRequest(m_form));
    if (!path)
        return;
    Export(*path);
    status = FillIn(StatusText(m_form, "Spielbuch gespeichert: %1"), {*path});
}

void BookPage::ImportAsked() {
    const auto path = m_form.platform.openFileDialog(CsvRequest(m_form));
    if (!path)
        return;
    const int added = Import(*path);
    status = FillIn(StatusText(m_form, "%1 Scheine aus %2 ins Spielbuch aufgenommen."),
                    {std::to_string(added), *path});
}

void BookPage::Refresh() {
    // A new ticket is most often one bought today.
    if (!m_dated) {
        m_form["BookFromDate"].date = std::floor(m_form.platform.today());
        m_dated = true;
    }
    Check();
    balance = Balance();
}

std::string ShareSentence(const TForm1& form, const book::BookBalance& balance) {
    if (!balance.shareBelow)
        return StatusText(form, "Noch keine geprüfte Ziehung mit bekannten festen Gewinnen.");
    // Whole percent, unless that would round a share that is not quite 0 or 100 to one; up to
    // four decimals, beyond which it is 0 or 100 for anybody.
    auto percent = [&form](double share) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const double scaled = std::round(share * std::pow(10, decimals));
            if (share <= 0 || share >= 100 ||
                (scaled != 0 && scaled != 100 * std::pow(10, decimals)))
                return Words(form).Fixed(share, decimals);
        }
        return Words(form).Fixed(share, 0);
    };
    const double below = *balance.shareBelow * 100;
    const double equal = balance.shareEqual.value_or(0) * 100;
    return FillIn(StatusText(form, "Mit diesen Reihen hätten %1 % aller Spieler weniger gewonnen."),
                  {percent(below)}) +
           " " +
           FillIn(StatusText(form, "%1 % hätten genauso viel gewonnen, %2 % mehr."),
                  {percent(equal), percent(std::max(0.0, 100 - below - equal))});
}

std::vector<std::string> BalanceLines(const TForm1& form, const book::BookBalance& balance) {
    const book::Money& all = balance.all;
    std::vector<std::string> lines;
    lines.push_back(FillIn(
        StatusText(form, "Bezahlt %1 GBP, gewonnen %2 GBP (feste Gewinne), %3 Lucky Dips."),
        {Gbp(form, static_cast<double>(all.paidPence) / 100),
         Gbp(form, static_cast<double>(all.wonPence) / 100), std::to_string(all.luckyDips)}));
    if (all.jackpotPence > 0)
        lines.push_back(
            FillIn(StatusText(form, "Dazu von Ihnen eingetragene Jackpotanteile: %1 GBP."),
                   {Gbp(form, static_cast<double>(all.jackpotPence) / 100)}));
    lines.push_back(FillIn(StatusText(form, book::kBookExpected),
                           {std::to_string(all.checkedDraws), Gbp(form, all.expectedGbp)}));
    if (all.openDraws > 0)
        lines.push_back(
            FillIn(StatusText(form, "Noch offen: %1 Ziehungen."), {std::to_string(all.openDraws)}));
    lines.push_back(ShareSentence(form, balance));
    return lines;
}

std::string WinsText(const TForm1& form, const book::TicketResult& result) {
    std::string text;
    for (int c = 0; c < odds::kPrizeClasses; ++c) {
        const std::int64_t count = result.wins[static_cast<std::size_t>(c)];
        if (count == 0)
            continue;
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " × " +
                Words(form).PrizeClass(static_cast<lotto::PrizeClass>(c));
    }
    return text.empty() ? StatusText(form, "keine Gewinne") : text;
}

}  // namespace zw
