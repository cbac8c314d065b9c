#include "support/HistoryRuleChecksPlain.h"

#include "draws/DateWindow.h"
#include "draws/ZiehungsDatei.h"
#include "evaluation/HistoryRuleChecks.h"
#include "form/DrawView.h"
#include "form/Zettelcheck.h"

namespace zw {

namespace {

bool noDrawReaches(TForm1& form, const std::array<int, 6>& tipp, const HistoryQuestion& question) {
    std::array<std::string, 6> texts;
    for (std::size_t j = 0; j < 6; ++j)
        texts[j] = std::to_string(tipp[j]);
    TZiehungsDatei file;
    file.Oeffnen(form.DatabasePath());
    TZiehung draw;
    while (!file.Ende()) {
        file.Lesen(draw);
        if (!ImDatumsfenster(draw.Datum, question.lower, question.upper, false, true))
            continue;
        if (!WochentagZugelassen(draw.Datum, form.Checked(16), form.Checked(17)))
            continue;
        form.Datum1 = draw.Datum;
        TakeDrawNumbers(form, draw);
        Zettelcheck(form, texts);
        if (form.Zusatz && form.Checked(35))
            ++form.Gewinn;
        if (form.Gewinn >= question.threshold) {
            file.Schliessen();
            return false;
        }
    }
    file.Schliessen();
    return true;
}

}  // namespace

bool SecheroderfuenferPlain(TForm1& form, const std::array<int, 6>& tipp) {
    return noDrawReaches(form, tipp, SecheroderfuenferQuestion(form));
}

bool dreieroderviererPlain(TForm1& form, const std::array<int, 6>& tipp, int /*MitZusatz*/,
                           std::int16_t Gewinner, std::int16_t Ziehzahl) {
    return noDrawReaches(form, tipp, dreieroderviererQuestion(form, Gewinner, Ziehzahl));
}

}  // namespace zw
