// What the page "Systeme" does with a wheel's rows: check rows from elsewhere, files, the tip
// sheet, the replay against the draw history and the PDF.
#include <filesystem>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileChecks.h"
#include "draws/TextEncoding.h"
#include "draws/TextFile.h"
#include "draws/TipFileContent.h"
#include "draws/TippSchein.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"
#include "generator/TipSheet.h"
#include "output/TipFiles.h"
#include "ui/OddsRows.h"
#include "ui/WheelPage.h"
#include "ui/WheelTexts.h"
#include "ui/Words.h"
#include "wheel/WheelFile.h"
#include "wheel/WheelHistory.h"

namespace zw {

using namespace wheel;

namespace {

// This request is shared by loading and saving rows as CSV. rowsFromFile starts from it and
// overrides its fields for tip files.
FileDialogRequest csvRequest(const TForm1& form) {
    FileDialogRequest request;
    request.filter = StatusText(form, "Reihen als CSV (*.csv)");
    request.defaultExtension = "csv";
    request.proposedName = "System.csv";
    return request;
}

// Puts the row's numbers into six strings in the order NumbersOf yields them. Numbers beyond the
// sixth are dropped, and missing ones stay empty.
std::array<std::string, 6> rowFields(Mask row) {
    std::array<std::string, 6> fields;
    std::size_t f = 0;
    for (const int n : NumbersOf(row))
        if (f < fields.size())
            fields[f++] = std::to_string(n);
    return fields;
}

// "…/wheel.tkz" and 3 -> "…/wheel-03.tkz"
std::string seriesName(const std::string& chosen, std::size_t number) {
    const std::filesystem::path path(chosen);
    std::string index = std::to_string(number);
    // One-digit indices are padded to two digits: 3 becomes "03", 12 stays "12", and 100 keeps
    // three digits.
    if (index.size() < 2)
        index = "0" + index;
    // A name without an extension gets .tkz, so "wheel" and 1 give "wheel-01.tkz".
    const std::string extension = path.has_extension() ? path.extension().string() : ".tkz";
    return (path.parent_path() / (path.stem().string() + "-" + index + extension)).string();
}

}  // namespace

// This is the gate for the actions that use the result's rows. It refuses during a job and when
// there are no rows, leaving the reason in status rather than in a message box.
bool WheelPage::needRows() {
    if (Running()) {
        status = StatusText(m_form, "Erst die laufende Berechnung abwarten oder abbrechen.");
        return false;
    }
    if (m_result && !m_result->rows.empty())
        return true;
    status = StatusText(m_form, "Keine Reihen: zuerst berechnen, laden oder prüfen.");
    return false;
}

std::optional<std::vector<Mask>> WheelPage::rowsFromFile(bool tipFile) {
    FileDialogRequest request = csvRequest(m_form);
    if (tipFile) {
        request.filter = "Tippdatei (*.tkz)";
        request.defaultExtension = "tkz";
        request.proposedName.clear();
    }
    const auto path = m_form.platform.openFileDialog(request);
    if (!path)
        return std::nullopt;
    const std::string bytes = ReadWholeFile(*path, kLargestWheelFile);
    std::vector<Mask> rows;
    if (tipFile) {
        // Tip files are always parsed as Windows-1252, whatever code page they were saved with.
        const TipFileContent content = ParseTipFile(bytes, CodePage::Windows1252);
        std::string text;
        // Each tip-file row is joined with commas into one line. An all-empty row, ",,,,," from
        // six empty fields, is skipped, and the text is then parsed like pasted rows.
        for (const auto& fields : content.rows) {
            std::string line;
            for (const std::string& field : fields)
                line += (line.empty() ? "" : ",") + field;
            if (line != ",,,,,")
                text += line + "\n";
        }
        const OddsRows read = OddsRowsFromText(text);
        // One bad line rejects the whole file, and the message names the first such line.
        if (!read.ignored.empty()) {
            m_form.platform.showMessage(FillIn(
                StatusText(m_form, "%1: Zeile %2 ist keine Reihe aus sechs Zahlen von 1 bis 59."),
                {*path, std::to_string(read.ignored.front().row)}));
            return std::nullopt;
        }
        rows = read.rows;
    } else {
        try {
            rows = ReadWheelCsv(bytes);
        } catch (const WheelFileError& e) {
            // The CSV fault is reported with the chosen path filled in, and nothing is returned.
            WheelFileFault fault = e.fault();
            fault.path = *path;
            m_form.platform.showMessage(Words(m_form).WheelFile(fault));
            return std::nullopt;
        }
    }
    // An empty file, or one whose rows were all skipped, is refused as well.
    if (rows.empty()) {
        m_form.platform.showMessage(
            FillIn(StatusText(m_form, "%1 enthält keine Reihen."), {*path}));
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<Mask>> WheelPage::chooseRows(const std::string& caption,
                                                       const std::string& question) {
    Choice choice;
    choice.caption = caption;
    choice.text = question;
    choice.options = {StatusText(m_form, "CSV-Datei"), StatusText(m_form, "Tippdatei"),
                      StatusText(m_form, "Tippschein")};
    const auto chosen = m_form.platform.askChoice(choice);
    if (!chosen)
        return std::nullopt;
    // Option 0 is a CSV file and option 1 a tip file. Option 2, the sheet, is read from the form
    // directly.
    if (*chosen != 2)
        return rowsFromFile(*chosen == 1);
    const OddsRows sheet = SheetOddsRows(m_form);
    // As with files, any unusable sheet row cancels the whole choice; the first one is named with
    // its reason.
    if (!sheet.ignored.empty()) {
        m_form.platform.showMessage(FillIn(StatusText(m_form, "Reihe %1 ausgelassen: %2"),
                                           {std::to_string(sheet.ignored.front().row),
                                            Words(m_form).RowFault(sheet.ignored.front().reason)}));
        return std::nullopt;
    }
    if (sheet.rows.empty()) {
        m_form.platform.showMessage(
            StatusText(m_form, "Keine gültige Tippreihe auf dem Tippschein."));
        return std::nullopt;
    }
    return sheet.rows;
}

void WheelPage::Verify() {
    if (Running())
        return;
    // The task first: a faulty field is said before any file is asked for.
    const auto task = TaskFromInput();
    if (!task)
        return;
    auto rows =
        chooseRows(StatusText(m_form, "Reihen prüfen"),
                   StatusText(m_form, "Welche Reihen sollen gegen die Garantie geprüft werden?"));
    if (!rows)
        return;
    // Numbers outside the pool take no part in the guarantee: the player hears which they are.
    Mask used = 0;
    for (const Mask row : *rows)
        used |= row;
    // The rows are still checked after this message; the outside numbers are only reported.
    if (const Mask outside = used & ~task->pool)
        m_form.platform.showMessage(
            FillIn(StatusText(m_form, kWheelRowsOutsidePool), {NumbersText(outside, ", ")}));
    StartCheck(*task, std::move(*rows));
}

// Runs the same check as Verify, but without the choice of source or the warning about numbers
// outside the pool.
void WheelPage::LoadCsv() {
    if (Running())
        return;
    const auto task = TaskFromInput();
    if (!task)
        return;
    if (auto rows = rowsFromFile(false))
        StartCheck(*task, std::move(*rows));
}

void WheelPage::SaveCsv() {
    if (!needRows())
        return;
    const auto path = m_form.platform.saveFileDialog(csvRequest(m_form));
    if (!path)
        return;
    WriteFileAtomically(*path, WheelCsv(m_result->rows));
    status = FillIn(StatusText(m_form, "Gespeichert: %1"), {*path});
}

void WheelPage::SaveTipFiles(CodePage codePage) {
    if (!needRows())
        return;
    FileDialogRequest request;
    request.title = StatusText(m_form, "Name der Tippdateien (eine Datei je 12 Reihen)");
    request.filter = "Tippdatei (*.tkz)";
    request.defaultExtension = "tkz";
    request.proposedName = "System.tkz";
    const auto path = m_form.platform.saveFileDialog(request);
    if (!path)
        return;
    const std::vector<Mask>& rows = m_result->rows;
    std::size_t files = 0;
    // Cuts the rows into pieces of kRowsPerSheet. For example, 30 rows give files -01 and -02 with
    // 12 rows each and -03 with 6.
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerSheet) {
        std::vector<std::array<std::string, 6>> part;
        for (std::size_t r = first; r < std::min(rows.size(), first + kRowsPerSheet); ++r)
            part.push_back(rowFields(rows[r]));
        // files is counted up before naming, so the numbering starts at 1.
        WriteFileAtomically(seriesName(*path, ++files),
                            EncodeText(TipFileText(part, m_form.LosNr),
                                       FileEncoding{TextEncoding::CodePage, codePage}));
    }
    // needRows ensured at least one row, so files is at least 1 here.
    status = FillIn(StatusText(m_form, "%1 Tippdateien gespeichert: %2 bis %3"),
                    {std::to_string(files), seriesName(*path, 1), seriesName(*path, files)});
}

void WheelPage::ToSheet() {
    if (!needRows())
        return;
    std::vector<int> free;
    // Locked rows are skipped and keep their numbers.
    for (int r = 0; r < kTippRows; ++r)
        if (!RowLocked(m_form, r))
            free.push_back(r);
    if (free.empty()) {
        status = StatusText(m_form, "Alle Reihen des Tippscheins sind gesperrt.");
        return;
    }
    const std::vector<Mask>& rows = m_result->rows;
    // Once every row has been moved in, the next move starts again from the first row.
    if (m_nextSheetRow >= rows.size())
        m_nextSheetRow = 0;  // after the last rows the first again
    RememberSheet(m_form);
    const std::size_t first = m_nextSheetRow;
    for (const int r : free) {
        const TippRow& row = kTippSchein[static_cast<std::size_t>(r)];
        // When the rows run out, the remaining free rows are filled with empty fields. For
        // example, with 14 rows and 12 free rows, the second move fills 2 rows and empties 10.
        const std::array<std::string, 6> fields = m_nextSheetRow < rows.size()
                                                      ? rowFields(rows[m_nextSheetRow++])
                                                      : std::array<std::string, 6>{};
        for (std::size_t f = 0; f < fields.size(); ++f)
            m_form.SetTipField(row.fields[f], fields[f]);
    }
    // The rows moved in are compared with the shown draw like every other row of the sheet.
    const bool sortieren = m_form.sortieren;
    // sortieren is forced on for Komplettcheck and then restored to its previous setting.
    m_form.sortieren = true;
    Komplettcheck(m_form);
    m_form.sortieren = sortieren;
    // m_nextSheetRow is now one past the last row moved in, which is that row's 1-based number.
    // The first move of 30 rows into 12 free rows shows 1 to 12 of 30.
    status = FillIn(
        StatusText(m_form, "Reihen %1 bis %2 von %3 im Tippschein"),
        {std::to_string(first + 1), std::to_string(m_nextSheetRow), std::to_string(rows.size())});
}

void WheelPage::History() {
    if (!needRows())
        return;
    const double from = m_form["WheelHistoryDate"].date;
    std::vector<PastDraw> draws;
    // Only draws dated on or after the page's date, and accepted by PastDrawOf, take part in the
    // replay.
    for (const TZiehung& z : CurrentDraws(m_form.DatabasePath())->draws)
        if (z.Datum >= from)
            if (const auto draw = PastDrawOf(z))
                draws.push_back(*draw);
    if (draws.empty()) {
        status = FillIn(StatusText(m_form, "Keine Ziehung seit dem %1 in der Datenbank."),
                        {FormatDate(from)});
        return;
    }
    const WheelReplay replay = ReplayWheel(m_result->rows, draws);
    std::string text;
    for (const std::string& line : Words(m_form).WheelHistory(FormatDate(from), replay))
        text += (text.empty() ? "" : "\n") + line;
    status = text;
}

std::vector<std::string> WheelPage::ReportLines() const {
    std::vector<std::string> lines;
    // Without a result, the report has no lines.
    if (!m_result)
        return lines;
    lines.push_back(StatusText(m_form, "Ziehwerk: System") + "  " +
                    FormatDate(m_form.platform.today()));
    // The report reuses the page view, so its summary and rows read as they do on the screen.
    const WheelPageView view = ComputeWheelView(m_form, *this);
    lines.push_back(view.poolText);
    for (const std::string& line : view.summary)
        lines.push_back(line);
    // An empty line separates the summary from the numbered rows.
    lines.emplace_back();
    for (std::size_t r = 0; r < view.rows.size(); ++r)
        lines.push_back(std::to_string(r + 1) + ".  " + view.rows[r]);
    return lines;
}

void WheelPage::Print() {
    if (!needRows())
        return;
    // writePdf is set only by a front end that can write PDFs. Without it, the page says so
    // instead of asking for a path.
    if (!writePdf) {
        status = StatusText(m_form, "Hier kann keine PDF-Datei erzeugt werden.");
        return;
    }
    FileDialogRequest request;
    request.filter = "PDF (*.pdf)";
    request.defaultExtension = "pdf";
    request.proposedName = "System.pdf";
    const auto path = m_form.platform.saveFileDialog(request);
    if (!path)
        return;
    if (!writePdf(*path, ReportLines())) {
        m_form.platform.showMessage(
            FillIn(StatusText(m_form, "%1 konnte nicht geschrieben werden."), {*path}));
        return;
    }
    status = FillIn(StatusText(m_form, "Gespeichert: %1"), {*path});
}

}  // namespace zw
