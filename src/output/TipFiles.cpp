#include "output/TipFiles.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/TextEncoding.h"
#include "draws/TextFile.h"
#include "draws/TipFileContent.h"
#include "draws/TippSchein.h"
#include "evaluation/Positioning.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"
#include "generator/TipSheet.h"

namespace zw {

namespace {

// A tip file has thirteen short lines; anything much larger is not one, and reading it whole
// would only cost memory.
constexpr std::uintmax_t kLargestTipFile = 1 << 20;

FileDialogRequest tipFileRequest(TForm1& form) {
    FileDialogRequest request;
    request.filter = "Tippdatei (*.tkz)";
    request.defaultExtension = "tkz";
    request.proposedName = ProposedTipFileName(form);
    return request;
}

std::string readTipFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw IoError(ErrorValue(ErrorKind::TipFileNotAFile, {path}));
    if (fs::is_regular_file(status) && fs::file_size(path, ec) > kLargestTipFile)
        throw IoError(ErrorValue(ErrorKind::TipFileTooBig, {path}));
    return ReadWholeFile(path);
}

}  // namespace

std::string ProposedTipFileName(TForm1& form) {
    // The draw after the end date; from a day that is no draw day, today.
    const double end = std::floor(form["DateTimePicker1"].date);
    const double next = NaechsterZiehungstag(end);
    const double suggested = next != end ? next : form.platform.today();
    const CivilDate date = CivilFromDate(suggested);
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d.tkz", date.year, date.month, date.day);
    return name;
}

std::string TipFileText(TForm1& form) {
    std::vector<std::array<std::string, 6>> rows;
    for (const TippRow& row : kTippSchein) {
        std::array<std::string, 6>& fields = rows.emplace_back();
        for (std::size_t f = 0; f < row.fields.size(); ++f)
            fields[f] = form.Edit(row.fields[f]).text;
    }
    return TipFileText(rows, form.LosNr);
}

std::string TipFileText(const std::vector<std::array<std::string, 6>>& rows,
                        const std::string& ticketNumber) {
    std::string text;
    for (std::size_t r = 0; r < kTippSchein.size(); ++r) {
        for (std::size_t f = 0; f < 6; ++f) {
            if (f > 0)
                text += ',';
            if (r < rows.size())
                text += rows[r][f];
        }
        text += "\r\n";
    }
    text += ticketNumber + "\r\n";
    return text;
}

void SpeedButton15Click(TForm1& form, CodePage codePage) {
    const auto path = form.platform.saveFileDialog(tipFileRequest(form));
    if (!path)
        return;
    WriteFileAtomically(
        *path, EncodeText(TipFileText(form), FileEncoding{TextEncoding::CodePage, codePage}));
}

void SpeedButton16Click(TForm1& form, CodePage codePage) {
    if (const auto path = form.platform.openFileDialog(tipFileRequest(form)))
        Textladen(form, *path, codePage);
    SpeedButton5Click(form);
}

void Textladen(TForm1& form, const std::string& path, CodePage codePage) {
    const TipFileContent content = ParseTipFile(readTipFile(path), codePage);
    RememberSheet(form);
    SpeedButton11Click(form);
    for (std::size_t r = 0; r < content.rows.size(); ++r)
        for (std::size_t f = 0; f < 6; ++f)
            form.SetTipField(kTippSchein[r].fields[f], content.rows[r][f]);
    if (content.ticketNumber)
        form.LosNr = *content.ticketNumber;
}

}  // namespace zw
