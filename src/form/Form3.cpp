#include "form/Form3.h"

#include <algorithm>
#include <cmath>

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"

namespace zw {

namespace {

std::string upDownName(int n) {
    return "UpDown" + std::to_string(n);
}

std::uint8_t digit(const Control& field) {
    const auto value = StrToIntPlain(field.text);
    if (!value || *value < 0 || *value > 255)
        throw ConversionError(ErrorValue(ErrorKind::NotAnInteger, {field.text}));
    return static_cast<std::uint8_t>(*value);
}

}  // namespace

TForm3::TForm3(const WindowDecl& declaration, const TForm1& owner_)
    : owner(owner_), controls(declaration) {
    // The digits of the former game's lotteries are kept but not shown; of the Superzahl only
    // its label is.
    for (Control& c : controls.all()) {
        const std::string_view name = c.name();
        if (name.rfind("S77_", 0) == 0 || name.rfind("SS_", 0) == 0 || name == "Edit8" ||
            name == "UpDown8" || name == "Label3" || name == "Label4")
            c.visible = false;
    }
    DateTimePicker1().minDate = kEarliestPickerDate;
    for (int n = 1; n <= 8; ++n)
        SetPosition(n, UpDown(n).position);
}

Control& TForm3::UpDown(int n) {
    return controls[upDownName(n)];
}

void TForm3::SetPosition(int upDown, int position) {
    Control& c = UpDown(upDown);
    c.position = std::clamp(position, c.min, std::max(c.min, c.max));
    controls[c.decl->buddy].text = std::to_string(c.position);
}

void TForm3::Fill(const TZiehung& record, double date) {
    DateTimePicker1().date = date;
    for (int n = 1; n <= 8; ++n)
        SetPosition(n, record.Zahlen[static_cast<std::size_t>(n - 1)]);
    for (std::size_t i = 0; i < record.Spiel77.size(); ++i)
        controls["S77_" + std::to_string(i + 1)].text = std::to_string(record.Spiel77[i]);
    for (std::size_t i = 0; i < record.Super6.size(); ++i)
        controls["SS_" + std::to_string(i + 1)].text = std::to_string(record.Super6[i]);
    CheckBox1().checked = false;
}

std::optional<std::string> TForm3::Problem() {
    const double date = std::floor(DateTimePicker1().date);
    if (!(date >= kEarliestPickerDate))
        return FillIn(StatusText(owner, "Das Datum %1 liegt vor der ersten Ziehung (%2)"),
                      {FormatDate(date), FormatDate(kEarliestPickerDate)});
    // A draw is typed in after it took place; a date to come would also hold up the update.
    const double today = std::floor(owner.platform.today());
    if (date > today)
        return FillIn(StatusText(owner, "Das Datum %1 liegt nach dem heutigen Tag (%2)"),
                      {FormatDate(date), FormatDate(today)});
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 7; ++j)
            if (UpDown(i).position == UpDown(j).position)
                return FillIn(
                    j == 7 ? StatusText(owner, "Die Bonuszahl %1 ist schon eine der sechs Zahlen")
                           : StatusText(owner, "Die Zahl %1 steht zweimal in der Ziehung"),
                    {std::to_string(UpDown(j).position)});
    return std::nullopt;
}

TZiehung TForm3::Record() {
    TZiehung z;
    z.Datum = std::floor(DateTimePicker1().date);
    for (int n = 1; n <= 8; ++n)
        z.Zahlen[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(UpDown(n).position);
    for (std::size_t i = 0; i < z.Spiel77.size(); ++i)
        z.Spiel77[i] = digit(controls["S77_" + std::to_string(i + 1)]);
    for (std::size_t i = 0; i < z.Super6.size(); ++i)
        z.Super6[i] = digit(controls["SS_" + std::to_string(i + 1)]);
    // An exchange sort of the six main numbers; the bonus and the other bytes keep their place.
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i; j < 6; ++j)
            if (z.Zahlen[i] > z.Zahlen[j])
                std::swap(z.Zahlen[i], z.Zahlen[j]);
    return z;
}

}  // namespace zw
