#include "output/TextSheet.h"

#include <cmath>
#include <cstdio>

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "draws/TextFile.h"
#include "draws/TippSchein.h"
#include "form/CalculationOptions.h"
#include "form/StatusTexts.h"

namespace zw {

namespace {

constexpr int kWednesday = 4;

// " 1. " .. "12. ": four characters, the number right-aligned.
std::string rowPrefix(int row) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%2d. ", row);
    return prefix;
}

// A listed row's field; a row with an empty field (the field rule leaves no other text) is named.
int fieldNumber(const std::string& text, int row) {
    const auto value = StrToIntPlain(text);
    if (!value)
        throw ConversionError(ErrorValue(ErrorKind::RowNotSix, {std::to_string(row)}));
    return *value;
}

}  // namespace

double SheetDate(TForm1& form) {
    const double shown = std::floor(form.Datum1);
    const CalculationOptions options(form);
    if (options.SaturdayDraws() && options.WednesdayDraws())
        return shown + (Wochentag(shown) == kWednesday ? 3 : 4);
    return shown + 7;
}

std::vector<std::string> TextSheetLines(TForm1& form, const std::string& webDomain) {
    std::vector<std::string> lines;
    lines.push_back("Briskos " + webDomain + " Tipp für " + FormatLongDayDate(SheetDate(form)));
    lines.push_back(std::string(46, '~'));
    lines.emplace_back();
    for (int r = 0; r < kTippRows; ++r) {
        const TippRow& row = kTippSchein[static_cast<std::size_t>(r)];
        if (form.Edit(row.fields[0]).text.empty())
            continue;
        std::string line = rowPrefix(r + 1) + form.Message(24) + ": ";
        for (std::size_t f = 0; f < row.fields.size(); ++f) {
            char number[16];
            std::snprintf(number, sizeof number, "%2d",
                          fieldNumber(form.Edit(row.fields[f]).text, r + 1));
            if (f > 0)
                line += "   ";
            line += number;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string TextSheetPath(const TForm1& form) {
    return form.Home + "Tipp.txt";
}

void BitBtn7Click(TForm1& form, const TextSheetOptions& options) {
    std::string text;
    for (const std::string& line : TextSheetLines(form, options.webDomain))
        text += line + "\r\n";
    const std::string path = TextSheetPath(form);
    WriteFileAtomically(path, EncodeText(text, options.encoding));
    if (!form.platform.shellOpen(path))
        form.StatusBar1[1] = FillIn(
            StatusText(form, "Kein Programm zum Anzeigen gefunden; der Tipp steht in %1"), {path});
}

}  // namespace zw
