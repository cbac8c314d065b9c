#include "form/DrawImport.h"

#include "form/StatusTexts.h"

namespace zw {

namespace {

constexpr std::size_t kRowsNamed = 10;

// "Zeile 5: ...; Zeile 9: ..." for the first few, and how many more there are.
template <typename Row, typename Describe>
std::string rowList(const TForm1& form, const std::vector<Row>& rows, Describe describe) {
    std::string text;
    for (std::size_t i = 0; i < rows.size() && i < kRowsNamed; ++i)
        text += "\n" + FillIn(StatusText(form, "Zeile %1: %2"),
                              {std::to_string(rows[i].line), describe(rows[i])});
    if (rows.size() > kRowsNamed)
        text += "\n" + FillIn(StatusText(form, "und %1 weitere"),
                              {std::to_string(rows.size() - kRowsNamed)});
    return text;
}

std::string importReport(const TForm1& form, const ImportResult& result) {
    std::string report;
    if (!result.skipped.empty())
        report += StatusText(form, "Nicht übernommen:") +
                  rowList(form, result.skipped,
                          [&form](const SkippedRow& row) { return SkippedRowText(form, row); });
    if (!result.offDays.empty()) {
        if (!report.empty())
            report += "\n\n";
        report += StatusText(form, "Gespeichert, obwohl weder Mittwoch noch Samstag:") +
                  rowList(form, result.offDays,
                          [](const CsvDraw& row) { return FormatDate(row.draw.Datum); });
    }
    return report;
}

}  // namespace

std::string SkippedRowText(const TForm1& form, const SkippedRow& row) {
    const std::string day = FormatDate(row.date);
    switch (row.reason) {
        case SkipReason::NightFull:
            return FillIn(StatusText(form, "der %1 hat schon zwei andere Ziehungen"), {day});
        case SkipReason::RepeatedInFile:
            return FillIn(
                StatusText(form, "dieselbe Ziehung des %1 steht schon in einer früheren Zeile"),
                {day});
        case SkipReason::OtherDrawStored:
            return FillIn(
                StatusText(
                    form, "für den %1 ist eine andere Ziehung gespeichert; sie wird nicht ersetzt"),
                {day});
    }
    return day;
}

ImportResult ImportDrawFile(TForm1& form, const std::string& path) {
    const auto rows = ReadDrawCsvRows(path, form.platform.today());
    const ImportResult result = MergeCsvDraws(form.DatabasePath(), rows);
    form.StatusBar1[1] =
        FillIn(StatusText(form, "Neu gespeichert: %1, schon vorhanden: %2, nicht übernommen: %3"),
               {std::to_string(result.added), std::to_string(result.kept),
                std::to_string(result.skipped.size())});
    if (const std::string report = importReport(form, result); !report.empty())
        form.platform.showMessage(report);
    return result;
}

}  // namespace zw
