#include "ui/OddsRows.h"

#include <charconv>

#include "draws/DrawSnapshot.h"
#include "draws/FileChecks.h"
#include "draws/ShownText.h"
#include "draws/TextLines.h"
#include "draws/TippSchein.h"
#include "odds/RowsText.h"

namespace zw {

namespace {

// Reads whole numbers; anything else makes the row a fault with that text named.
std::optional<odds::RowFault> parseNumbers(const std::vector<std::string>& texts,
                                           std::vector<int>& numbers) {
    for (const std::string& text : texts) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return odds::RowFault{odds::RowFault::Kind::NotANumber, 0, text};
        numbers.push_back(value);
    }
    return std::nullopt;
}

void take(OddsRows& result, int position, const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    auto fault = parseNumbers(texts, numbers);
    if (!fault)
        fault = odds::FaultOfRow(numbers);
    if (fault) {
        result.ignored.push_back({position, *fault});
        return;
    }
    result.rows.push_back(lotto::MaskOf(numbers));
    result.positions.push_back(position);
}

}  // namespace

OddsRows SheetOddsRows(TForm1& form) {
    OddsRows result;
    for (int r = 0; r < kTippRows; ++r) {
        std::vector<std::string> texts;
        bool anyFilled = false;
        for (const int field : kTippSchein[static_cast<std::size_t>(r)].fields) {
            const std::string& text = form.Edit(field).text;
            anyFilled = anyFilled || !text.empty();
            if (!text.empty())
                texts.push_back(text);
        }
        if (anyFilled)
            take(result, r + 1, texts);
    }
    return result;
}

OddsRows OddsRowsFromText(const std::string& text) {
    OddsRows result;
    for (const odds::RowLine& line : odds::ReadRowLines(text)) {
        if (line.fault) {
            odds::RowFault fault = *line.fault;
            // The field as a message may show it: no terminal control from a file.
            fault.text = ShownText(fault.text);
            result.ignored.push_back({line.line, fault});
        } else {
            result.rows.push_back(line.row);
            result.positions.push_back(line.line);
        }
    }
    return result;
}

OddsRows ReadOddsRowsFile(const std::string& path) {
    return OddsRowsFromText(
        DecodeUtf8Text(ReadWholeFile(path, kLargestRowsFile), CodePage::Windows1252));
}

std::optional<odds::RowMask> LatestDrawRow(TForm1& form) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    for (auto it = snapshot->draws.rbegin(); it != snapshot->draws.rend(); ++it) {
        std::vector<int> numbers(it->Zahlen.begin(), it->Zahlen.begin() + 6);
        if (!odds::FaultOfRow(numbers))
            return lotto::MaskOf(numbers);
    }
    return std::nullopt;
}

}  // namespace zw
