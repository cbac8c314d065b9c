#include "evaluation/HistorySearch.h"

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/CalculationOptions.h"
#include "form/Chart.h"
#include "form/DrawView.h"
#include "form/Komplettcheck.h"
#include "form/StatusTexts.h"
#include "form/Zettelcheck.h"

namespace zw {

const char* const kNothingFound = "Nichts gefunden: kein Tipp erreicht die gesuchte Trefferzahl";

namespace {

// Only the draw days themselves: unlike the standard filter, both boxes on admit no other day.
bool searchedWeekday(double date, bool saturday, bool wednesday) {
    const int weekday = Wochentag(date);
    return (saturday && (weekday == 7 || weekday == 1)) || (wednesday && weekday == 4);
}

}  // namespace

std::optional<int> AskStopCount(TForm1& form, const std::string& prompt) {
    const auto answer = form.platform.inputBox(form.Message(4), prompt, "6");
    if (!answer)
        return std::nullopt;
    const auto stopCount = StrToIntPlain(*answer);
    if (!stopCount)
        throw ConversionError(ErrorValue(ErrorKind::NotAnInteger, {*answer}));
    return *stopCount;
}

void SpeedButton4Click(TForm1& form, const std::function<void(const SearchHit&)>& onHit) {
    const auto stopCount = AskStopCount(form, form.Message(5));
    if (!stopCount)
        return;

    form.aktDatum = form["DateTimePicker2"].date;
    form.dfb = form["DateTimePicker1"].date;
    form.Gewinn = 0;
    form.Chart1.BeginSeries2();

    const auto snapshot = CurrentDraws(form.DatabasePath());
    bool found = false;
    for (const TZiehung& draw : snapshot->draws) {
        if (!(form.aktDatum <= draw.Datum && draw.Datum <= form.dfb))
            continue;
        if (!searchedWeekday(draw.Datum, CalculationOptions(form).SaturdayDraws(),
                             CalculationOptions(form).WednesdayDraws()))
            continue;
        TakeDrawNumbers(form, draw);
        ShowDrawLabels(form, draw, kBlanksAfterDateStep);

        for (std::size_t r = 0; r < kTippSchein.size(); ++r) {
            const TippRow& row = kTippSchein[r];
            Zettelcheck(form, RowTexts(form, static_cast<int>(r)));
            Control& hits = form.Label(row.hitsLabel);
            hits.caption = HitsText(form);
            hits.fontColour = form.Gewinn >= 3 ? kClRed : kClBlack;
            if (form.Gewinn < *stopCount)
                continue;
            found = true;
            if (onHit)
                onHit({draw.Datum, static_cast<int>(r) + 1, form.Gewinn});
            const std::string question =
                form.Message(6) + FormatDate(draw.Datum) + "   " + form.Message(7);
            if (!form.platform.askYesNo(question, form.Message(8)))
                return;
        }
    }
    for (int x = 0; x <= 9; ++x)
        form.Chart1.Series2.AddXY(x, 0);
    if (!found)
        form.StatusBar1[1] = StatusText(form, kNothingFound);
}

}  // namespace zw
