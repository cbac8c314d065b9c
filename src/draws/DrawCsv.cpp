#include "draws/DrawCsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "draws/Dates.h"
#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "draws/TextFile.h"
#include "draws/TextLines.h"
#include "lotto/Eras.h"

namespace zw {

namespace {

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

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The year as written: a two-digit year would silently mean the first century.
std::string_view yearText(std::string_view text) {
    if (text.size() == 10 && text[4] == '-' && text[7] == '-')
        return text.substr(0, 4);
    const auto last = text.find_last_of(".-");
    return last == std::string_view::npos ? text : text.substr(last + 1);
}

std::optional<double> parseCsvDate(std::string_view text) {
    if (auto date = ParseIsoOrGermanDate(text))
        return date;
    // dd-Mon-yyyy
    static const std::array<std::string_view, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto first = text.find('-');
    const auto second = text.rfind('-');
    if (first == std::string_view::npos || second == first)
        return std::nullopt;
    const auto day = StrToIntPlain(text.substr(0, first));
    const auto year = StrToIntPlain(text.substr(second + 1));
    const std::string_view month = text.substr(first + 1, second - first - 1);
    // The operator writes "Jun"; other exports write "JUN" or "jun".
    const auto it = std::find_if(months.begin(), months.end(),
                                 [&](std::string_view name) { return sameLetters(month, name); });
    if (!day || !year || it == months.end())
        return std::nullopt;
    const int m = static_cast<int>(it - months.begin()) + 1;
    if (!IsValidCivil(*year, m, *day))
        return std::nullopt;
    return DateFromCivil(*year, m, *day);
}

[[noreturn]] void badRow(int line, ErrorKind why, std::vector<std::string> args = {}) {
    throw ConversionError(
        ErrorValue(ErrorKind::AtLine, {std::to_string(line)}, {ErrorValue(why, std::move(args))}));
}

std::optional<std::size_t> findColumn(const std::vector<std::string>& header,
                                      std::string_view name) {
    const auto it = std::find_if(header.begin(), header.end(),
                                 [&](const std::string& c) { return TrimBlanks(c) == name; });
    if (it == header.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - header.begin());
}

// The operator's history lists the newest draw first, so the two rounds of a night come in
// reverse; its running draw number gives their real order.
void putRoundsInDrawNumberOrder(std::vector<CsvDraw>& rows, const std::vector<int>& drawNumbers) {
    std::map<double, std::vector<std::size_t>> byDate;
    for (std::size_t i = 0; i < rows.size(); ++i)
        byDate[rows[i].draw.Datum].push_back(i);
    for (const auto& [date, places] : byDate) {
        if (places.size() < 2)
            continue;
        std::vector<std::size_t> order = places;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return drawNumbers[a] < drawNumbers[b];
        });
        std::vector<CsvDraw> sorted;
        for (std::size_t i : order)
            sorted.push_back(rows[i]);
        for (std::size_t k = 0; k < places.size(); ++k)
            rows[places[k]] = sorted[k];
    }
}

std::vector<TZiehung> withoutLines(const std::vector<CsvDraw>& rows) {
    std::vector<TZiehung> draws;
    draws.reserve(rows.size());
    for (const CsvDraw& row : rows)
        draws.push_back(row.draw);
    return draws;
}

}  // namespace

std::vector<CsvDraw> ParseDrawCsvRows(const std::string& text, double latestDate) {
    // UTF-8 with or without byte-order mark, UTF-16 as spreadsheets save it, any line ends.
    const std::vector<std::string> lines = SplitLines(DecodeUtf8Text(text, CodePage::Windows1252));
    int lineNumber = 0;
    std::vector<int> columns;  // DrawDate, Ball 1..6, Bonus Ball
    std::optional<std::size_t> drawNumberColumn;
    std::vector<int> drawNumbers;
    std::vector<CsvDraw> rows;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (TrimBlanks(line).empty())
            continue;
        const auto cells = splitCsvLine(line);
        if (columns.empty()) {
            const std::array<std::string, 8> wanted = {"DrawDate", "Ball 1",    "Ball 2",
                                                       "Ball 3",   "Ball 4",    "Ball 5",
                                                       "Ball 6",   "Bonus Ball"};
            for (const std::string& name : wanted) {
                const auto column = findColumn(cells, name);
                if (!column)
                    badRow(lineNumber, ErrorKind::CsvColumnMissing, {name});
                columns.push_back(static_cast<int>(*column));
            }
            drawNumberColumn = findColumn(cells, "DrawNumber");
            continue;
        }
        TZiehung z;
        const auto cell = [&](int column) -> std::string {
            const auto index = static_cast<std::size_t>(columns[static_cast<std::size_t>(column)]);
            if (index >= cells.size())
                badRow(lineNumber, ErrorKind::CsvTooFewColumns);
            return cells[index];
        };
        const std::string dateText(TrimBlanks(cell(0)));
        const auto date = parseCsvDate(dateText);
        if (!date)
            badRow(lineNumber, ErrorKind::CsvBadDate, {dateText});
        if (yearText(dateText).size() != 4)
            badRow(lineNumber, ErrorKind::CsvDateWithoutYear, {dateText});
        if (*date < kEarliestPickerDate)
            badRow(lineNumber, ErrorKind::CsvDateBeforeFirst,
                   {dateText, FormatDate(kEarliestPickerDate)});
        if (*date > latestDate)
            badRow(lineNumber, ErrorKind::CsvDateAfterToday, {dateText, FormatDate(latestDate)});
        z.Datum = *date;
        std::set<int> mains;
        for (int k = 1; k <= 7; ++k) {
            const std::string raw = cell(k);
            const auto value = StrToIntPlain(TrimBlanks(raw));
            if (!value || *value < 1 || *value > 59)
                badRow(lineNumber, ErrorKind::CsvBadNumber, {raw});
            if (*value > lotto::EraOf(*date).balls)
                badRow(
                    lineNumber, ErrorKind::CsvNumberOutsideGame,
                    {std::to_string(*value), dateText, std::to_string(lotto::EraOf(*date).balls)});
            if (k <= 6 && !mains.insert(*value).second)
                badRow(lineNumber, ErrorKind::CsvNumberTwice, {std::to_string(*value)});
            if (k == 7 && mains.count(*value))
                badRow(lineNumber, ErrorKind::CsvBonusDrawn, {std::to_string(*value)});
            z.Zahlen[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(*value);
        }
        if (drawNumberColumn) {
            const std::string raw =
                *drawNumberColumn < cells.size() ? cells[*drawNumberColumn] : std::string();
            const auto number = StrToIntPlain(TrimBlanks(raw));
            if (!number)
                badRow(lineNumber, ErrorKind::CsvBadDrawNumber, {raw});
            drawNumbers.push_back(*number);
        }
        rows.push_back({z, lineNumber});
    }
    if (columns.empty())
        badRow(1, ErrorKind::CsvHeaderMissing);
    if (drawNumberColumn)
        putRoundsInDrawNumberOrder(rows, drawNumbers);
    return rows;
}

std::vector<TZiehung> ParseDrawCsv(const std::string& text, double latestDate) {
    return withoutLines(ParseDrawCsvRows(text, latestDate));
}

std::vector<CsvDraw> ReadDrawCsvRows(const std::string& path, double latestDate) {
    const std::string bytes = ReadWholeFile(path);
    try {
        return ParseDrawCsvRows(bytes, latestDate);
    } catch (const ConversionError& e) {
        throw ConversionError(ErrorValue(ErrorKind::InFile, {path}, {e.error()}));
    }
}

std::vector<TZiehung> ReadDrawCsvFile(const std::string& path, double latestDate) {
    return withoutLines(ReadDrawCsvRows(path, latestDate));
}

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

}  // namespace zw
