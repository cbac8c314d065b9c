#include "book/BookCsv.h"

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/TextLines.h"

namespace zw::book {

namespace {

std::string Quoted(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The fields of one line; nothing when a quote is not closed.
std::optional<std::vector<std::string>> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

[[noreturn]] void BadField(const std::string& field, const std::string& value) {
    throw ShownError(ErrorValue(ErrorKind::BookCsvBadField, {field, value}));
}

Ticket TicketFromFields(const std::vector<std::string>& f, double today) {
    Ticket t;
    t.rows = RowsFromText(f[1]);
    const auto from = ParseIsoOrGermanDate(f[2]);
    if (!from)
        BadField("from", f[2]);
    t.from = static_cast<int>(*from);
    if (f[3].empty() || f[3].size() > 5 ||
        f[3].find_first_not_of("0123456789") != std::string::npos)
        BadField("draws", f[3]);
    t.draws = std::stoi(f[3]);
    const auto days = PlayDaysFromWord(f[4]);
    if (!days)
        BadField("days", f[4]);
    t.days = *days;
    if (f[5] != "1" && f[5] != "2")
        BadField("round", f[5]);
    t.round = f[5] == "1" ? 1 : 2;
    const auto price = PenceFromText(f[6]);
    if (!price)
        BadField("priceGbp", f[6]);
    t.pricePence = *price;
    t.note = f[7];
    if (f.size() > 8 && f[8].find_first_not_of("0.") != std::string::npos) {
        const auto jackpot = PenceFromText(f[8]);
        if (!jackpot)
            BadField("jackpotGbp", f[8]);
        t.jackpotPence = *jackpot;
    }
    ValidateTicket(t, today);
    return t;
}

}  // namespace

std::string BookCsvText(const std::vector<Ticket>& tickets) {
    std::string text = std::string(kBookCsvHeader) + "\r\n";
    for (const Ticket& t : tickets)
        text += std::to_string(t.id) + "," + RowsText(t.rows) + "," + FormatIsoDate(t.from) + "," +
                std::to_string(t.draws) + "," + PlayDaysWord(t.days) + "," +
                std::to_string(t.round) + "," + PenceText(t.pricePence) + "," + Quoted(t.note) +
                "," + PenceText(t.jackpotPence) + "\r\n";
    return text;
}

std::vector<Ticket> TicketsFromCsv(const std::string& text, const std::string& fileName,
                                   double today) {
    std::string content = text;
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        content.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(content);
    std::vector<Ticket> tickets;
    bool header = false;
    std::size_t columns = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string lineNumber = std::to_string(i + 1);
        if (line.empty())
            continue;
        if (!header) {
            columns = line == kBookCsvHeader ? 9 : line == kBookCsvHeaderWithoutJackpot ? 8 : 0;
            if (columns == 0)
                throw ShownError(
                    ErrorValue(ErrorKind::BookCsvNoHeader, {fileName, lineNumber, kBookCsvHeader}));
            header = true;
            continue;
        }
        try {
            const auto fields = Fields(line);
            if (!fields || fields->size() != columns)
                throw ShownError(ErrorValue(
                    ErrorKind::BookCsvFieldCount,
                    {std::to_string(fields ? fields->size() : 0), std::to_string(columns)}));
            tickets.push_back(TicketFromFields(*fields, today));
        } catch (const ShownError& e) {
            throw ShownError(
                ErrorValue(ErrorKind::FileAtLine, {fileName, lineNumber}, {e.error()}));
        }
    }
    if (!header)
        throw ShownError(ErrorValue(ErrorKind::BookCsvNoHeader, {fileName, "1", kBookCsvHeader}));
    return tickets;
}

}  // namespace zw::book
