#include "support/HistoryTestsPlain.h"

#include "core/DateWindow.h"
#include "core/DrawView.h"
#include "core/Zettelcheck.h"
#include "core/ZiehungsDatei.h"

namespace zw {

namespace {

bool noDrawReaches(TForm1& form, const std::array<int, 6>& tipp, double lower, double upper,
                   int threshold) {
    std::array<std::string, 6> texts;
    for (std::size_t j = 0; j < 6; ++j)
        texts[j] = std::to_string(tipp[j]);
    TZiehungsDatei file;
    file.Oeffnen(form.DatabasePath());
    TZiehung draw;
    while (!file.Ende()) {
        file.Lesen(draw);
        if (!ImDatumsfenster(draw.Datum, lower, upper, false, true))
            continue;
        if (!WochentagZugelassen(draw.Datum, form.Checked(16), form.Checked(17)))
            continue;
        form.Datum1 = draw.Datum;
        TakeDrawNumbers(form, draw);
        Zettelcheck(form, texts);
        if (form.Zusatz && form.Checked(35))
            ++form.Gewinn;
        if (form.Gewinn >= threshold) {
            file.Schliessen();
            return false;
        }
    }
    file.Schliessen();
    return true;
}

void activateSeries2(TForm1& form) {
    form.Chart1.Series2.Active = true;
    form.Chart1.Series1.Active = false;
    form.Chart1.Series2.Clear();
}

}  // namespace

bool SecheroderfuenferPlain(TForm1& form, const std::array<int, 6>& tipp) {
    const int stopCount = form.Pos(6);
    form.aktDatum = form["DateTimePicker2"].date;
    form.dfb = form["DateTimePicker1"].date;
    activateSeries2(form);
    return noDrawReaches(form, tipp, form.aktDatum, form.dfb, stopCount);
}

bool dreieroderviererPlain(TForm1& form, const std::array<int, 6>& tipp, int /*MitZusatz*/,
                           std::int16_t Gewinner, std::int16_t Ziehzahl) {
    activateSeries2(form);
    form.dfb = form["DateTimePicker1"].date;
    const double start = form.dfb - Ziehzahl / 2.0 * 7.0;
    return noDrawReaches(form, tipp, start, form.dfb, Gewinner);
}

}  // namespace zw
