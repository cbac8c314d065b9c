/*
 * Converts CSV draw histories to draw records and back, and merges imported records into the
 * binary draw database. ParseDrawCsv takes the first non-blank line as the header that locates the
 * needed columns, then checks every later row and throws ConversionError with the line number on
 * the first bad one. ReadDrawCsvFile puts the path in front of that message. MergeDraws sorts the
 * incoming rows by date and, inside ChangeDrawFile's locked read and rewrite, merges rows of new
 * dates between the stored ones.
 */
#include "core/DrawCsv.h"

#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/Dates.h"
#include "core/DrawFileChange.h"
#include "core/FileChecks.h"
#include "core/IoError.h"
#include "core/TextConvert.h"
#include "core/ZiehungsDatei.h"

namespace zw {

namespace {

// Quotes only switch whether a comma splits the cell and are themselves dropped, so a,"b,c" gives
// a and b,c; an empty line gives one empty cell.
std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

std::optional<double> parseCsvDate(std::string_view text) {
    text = TrimBlanks(text);
    if (auto date = ParseIsoOrGermanDate(text))
        return date;
    // dd-Mon-yyyy
    static const std::array<std::string_view, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The day comes before the first hyphen and the year after the last, so "05-Mar-2021" gives
    // day 5, month Mar and year 2021; a text with a single hyphen fails because both finds meet.
    const auto first = text.find('-');
    const auto second = text.rfind('-');
    if (first == std::string_view::npos || second == first)
        return std::nullopt;
    const auto day = StrToIntPlain(text.substr(0, first));
    const auto year = StrToIntPlain(text.substr(second + 1));
    const std::string_view month = text.substr(first + 1, second - first - 1);
    const auto it = std::find(months.begin(), months.end(), month);
    if (!day || !year || it == months.end())
        return std::nullopt;
    // The position in the list gives the month, so Mar at index 2 becomes month 3; only these
    // capitalised English abbreviations match.
    const int m = static_cast<int>(it - months.begin()) + 1;
    if (!IsValidCivil(*year, m, *day))
        return std::nullopt;
    return DateFromCivil(*year, m, *day);
}

// Never returns, so a call inside the cell lambda or the loops ends the whole parse.
[[noreturn]] void badRow(int line, const std::string& why) {
    throw ConversionError("Zeile " + std::to_string(line) + ": " + why);
}

}  // namespace

std::vector<TZiehung> ParseDrawCsv(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    std::vector<int> columns;  // DrawDate, Ball 1..6, Bonus Ball
    std::vector<TZiehung> rows;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Removes the carriage return of CRLF files, so the last header name and the last cell
        // compare clean.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A UTF-8 byte order mark is stripped from the first line only, so a header starting with
        // it still matches "DrawDate".
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // Blank lines are skipped anywhere, also before the header.
        if (TrimBlanks(line).empty())
            continue;
        const auto cells = splitCsvLine(line);
        // An empty columns list means the header has not been read yet. Names are compared after
        // trimming, the first matching cell wins, and other columns are ignored.
        if (columns.empty()) {
            const std::array<std::string, 8> wanted = {"DrawDate", "Ball 1",    "Ball 2",
                                                       "Ball 3",   "Ball 4",    "Ball 5",
                                                       "Ball 6",   "Bonus Ball"};
            for (const std::string& name : wanted) {
                const auto it = std::find_if(cells.begin(), cells.end(), [&](const std::string& c) {
                    return TrimBlanks(c) == name;
                });
                if (it == cells.end())
                    badRow(lineNumber, "Spalte \"" + name + "\" fehlt im Kopf");
                columns.push_back(static_cast<int>(it - cells.begin()));
            }
            continue;
        }
        TZiehung z;
        // Column 0 is the date, 1 to 6 are the balls and 7 is the bonus; a row too short for a
        // needed column throws.
        const auto cell = [&](int column) -> std::string {
            const auto index = static_cast<std::size_t>(columns[static_cast<std::size_t>(column)]);
            if (index >= cells.size())
                badRow(lineNumber, "zu wenige Spalten");
            return cells[index];
        };
        const auto date = parseCsvDate(cell(0));
        if (!date)
            badRow(lineNumber, "ungültiges Datum \"" + cell(0) + "\"");
        z.Datum = *date;
        std::set<int> mains;
        // Every value must lie in 1..59, the six balls must differ from each other, and the bonus
        // must differ from all six. For example, balls 3 and 3 stop the parse with "Zahl 3
        // doppelt".
        for (int k = 1; k <= 7; ++k) {
            const std::string raw = cell(k);
            const auto value = StrToIntPlain(TrimBlanks(raw));
            if (!value || *value < 1 || *value > 59)
                badRow(lineNumber, "ungültige Zahl \"" + raw + "\"");
            if (k <= 6 && !mains.insert(*value).second)
                badRow(lineNumber, "Zahl " + std::to_string(*value) + " doppelt");
            if (k == 7 && mains.count(*value))
                badRow(lineNumber, "Zusatzzahl " + std::to_string(*value) + " ist auch gezogen");
            // Slot 6 of Zahlen holds the bonus ball.
            z.Zahlen[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(*value);
        }
        rows.push_back(z);
    }
    // Text with no non-blank line throws, while a header with no rows under it returns an empty
    // list.
    if (columns.empty())
        throw ConversionError("Zeile 1: Kopfzeile fehlt");
    return rows;
}

std::vector<TZiehung> ReadDrawCsvFile(const std::string& path) {
    // The operator's full history is a few hundred kilobytes; 1,000,000 rows fit well below.
    const std::string text = ReadWholeFile(path, 256u << 20);
    try {
        return ParseDrawCsv(text);
    } catch (const ConversionError& e) {
        // Adds the path to the row message, so the error names both the file and the line.
        throw ConversionError(path + ", " + e.what());
    }
}

// Writes ISO dates under the same header names that ParseDrawCsv looks for, so an export can be
// read back in.
std::string WriteDrawCsv(const std::vector<TZiehung>& draws) {
    std::string out = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";
    for (const TZiehung& z : draws) {
        out += FormatIsoDate(z.Datum);
        for (int k = 0; k < 7; ++k)
            out += "," + std::to_string(z.Zahlen[k]);
        out += "\n";
    }
    return out;
}

ImportResult MergeDraws(const std::string& databasePath, const std::vector<TZiehung>& rows) {
    // Sorted first, merged in one pass: the order of the file (the operator's is newest first)
    // costs nothing. The stable sort keeps the rounds of one night in file order.
    std::vector<TZiehung> incoming = rows;
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    ImportResult result;
    // Checked before the change: when the database does not exist yet, it is written even if no
    // row is new.
    bool existed = true;
    {
        struct stat st {};
        existed = ::stat(databasePath.c_str(), &st) == 0;
    }
    ChangeDrawFile(databasePath, [&](std::vector<TZiehung>& stored) {
        result = {};
        // The sorted copy of the stored dates is used only for lookups; the merge walk below
        // expects stored itself to be in date order.
        std::vector<double> storedDates;
        storedDates.reserve(stored.size());
        for (const TZiehung& z : stored)
            storedDates.push_back(z.Datum);
        std::sort(storedDates.begin(), storedDates.end());

        std::vector<TZiehung> merged;
        merged.reserve(stored.size() + incoming.size());
        auto next = stored.begin();
        for (const TZiehung& row : incoming) {
            // Rows are matched by date alone. storedDates is never updated, so two incoming rows
            // of one new date (two rounds) are both added. Example: stored dates 1 and 3 with
            // incoming 2, 3 and 4 insert 2 between them, keep 3 out and append 4, giving a total
            // of 4.
            if (std::binary_search(storedDates.begin(), storedDates.end(), row.Datum)) {
                ++result.kept;
                continue;
            }
            // After every stored record of the same or an earlier date.
            while (next != stored.end() && next->Datum <= row.Datum)
                merged.push_back(*next++);
            merged.push_back(row);
            ++result.added;
        }
        // Stored records dated after the last added row follow at the end.
        merged.insert(merged.end(), next, stored.end());
        result.total = static_cast<int>(merged.size());
        // Returning false makes ChangeDrawFile skip the write, while result still carries the
        // counts.
        if (result.added == 0 && existed)
            return false;
        stored = std::move(merged);
        return true;
    });
    return result;
}

}  // namespace zw
