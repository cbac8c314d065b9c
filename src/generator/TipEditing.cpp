#include "generator/TipEditing.h"

#include <stdexcept>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"

namespace zw {

namespace {
constexpr int kTippMessage = 24;         // "Tipp"
constexpr int kCalculationCaption = 36;  // "Zahlen für Berechnung wählen"
}  // namespace

void TippEditClick(TForm1& form, Form6Host& dialog, int row) {
    if (row < 1 || row > kTippRows)
        throw std::out_of_range("no tip row " + std::to_string(row));
    const TippRow& fields = kTippSchein[static_cast<std::size_t>(row - 1)];
    dialog.Current().Caption = std::to_string(row) + ". " + form.Message(kTippMessage);
    TippEdit(form, dialog, fields.fields.front(), fields.fields.back());
}

void TippEdit(TForm1& form, Form6Host& host, int Anfang, int Ende) {
    TForm6& dialog = host.Current();
    dialog.SetMode(Form6Mode::Tip);
    dialog.MaxTipp = 6;
    dialog.ClearAll();
    // The row's numbers up to its first empty field.
    for (int field = Anfang; field <= Ende; ++field) {
        const auto number = StrToIntPlain(form.Edit(field).text);
        if (!number || *number < 1 || *number > TForm6::kNumbers)
            break;
        dialog.SetTicked(*number, true);
        dialog.SetColour(*number, kClYellow);
    }

    // However the dialog ends, it goes back to calculation mode.
    const auto backToCalculation = [&] {
        dialog.SetMode(Form6Mode::Calculation);
        for (int n = 1; n <= TForm6::kNumbers; ++n)
            dialog.SetColour(n, kClInfoBk);
        dialog.Caption = form.Message(kCalculationCaption);
    };
    ModalResult result = ModalResult::Cancel;
    try {
        result = host.ShowModal();
    } catch (...) {
        backToCalculation();
        throw;
    }
    if (result == ModalResult::Ok) {
        RememberSheet(form);
        // The k-th ticked number, in ascending order, goes into the k-th field of the row.
        int field = Anfang;
        for (int n = 1; n <= TForm6::kNumbers && field <= Ende; ++n) {
            if (dialog.Ticked(n))
                form.SetTipField(field++, std::to_string(n));
        }
    }
    backToCalculation();
    // The row's hit colours and hit text belong to the numbers it held before: check it again,
    // as leaving a field does.
    if (result == ModalResult::Ok && form.sortieren)
        Komplettcheck(form);
}

}  // namespace zw
