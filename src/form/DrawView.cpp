#include "form/DrawView.h"

#include "draws/Dates.h"
#include "form/StatusTexts.h"

namespace zw {

std::string DrawLabelText(const TZiehung& draw, int blanksAfterDate) {
    std::string text = FormatShortDayDate(draw.Datum);
    text.append(static_cast<std::size_t>(blanksAfterDate), ' ');
    for (int i = 0; i < 6; ++i)
        text += "  " + std::to_string(draw.Zahlen[i]);
    text += " B:" + std::to_string(draw.bonus());
    return text;
}

const char* const kCrossSumWord = "QS:";

std::string CrossSumLabelText(const TForm1& form, const TZiehung& draw) {
    return StatusText(form, kCrossSumWord) + " " + std::to_string(draw.crossSum());
}

void ShowDrawLabels(TForm1& form, const TZiehung& draw, int blanksAfterDate) {
    form.Datum1 = draw.Datum;
    form.Label(29).caption = DrawLabelText(draw, blanksAfterDate);
    form.Label(35).caption = form.Label(29).caption;
    form.Label(13).caption = CrossSumLabelText(form, draw);
}

void TakeDrawNumbers(TForm1& form, const TZiehung& draw) {
    for (std::size_t i = 1; i <= 8; ++i)
        form.Zahl[i] = draw.Zahlen[i - 1];
}

void ShowDrawInView(TForm1& form, const TZiehung& draw, int position, int blanksAfterDate) {
    form.Position = position;
    TakeDrawNumbers(form, draw);
    ShowDrawLabels(form, draw, blanksAfterDate);
    Control& picker = form["DateTimePicker1"];
    if (draw.Datum >= picker.minDate)
        picker.date = draw.Datum;
}

void ShowNoDraw(TForm1& form) {
    form.Position = 0;
    form.Zahl.fill(0);
    for (int label : {29, 35, 13})
        form.Label(label).caption.clear();
}

namespace {
constexpr std::array<int, 3> kViewLabels{29, 35, 13};
}  // namespace

DrawInView TakeDrawInView(TForm1& form) {
    DrawInView view;
    view.position = form.Position;
    view.datum1 = form.Datum1;
    view.zahl = form.Zahl;
    view.picker = form["DateTimePicker1"].date;
    view.aktDatum = form.aktDatum;
    view.dfb = form.dfb;
    for (std::size_t i = 0; i < kViewLabels.size(); ++i)
        view.labels[i] = form.Label(kViewLabels[i]).caption;
    return view;
}

void PutBackDrawInView(TForm1& form, const DrawInView& view) {
    form.Position = view.position;
    form.Datum1 = view.datum1;
    form.Zahl = view.zahl;
    form["DateTimePicker1"].date = view.picker;
    form.aktDatum = view.aktDatum;
    form.dfb = view.dfb;
    for (std::size_t i = 0; i < kViewLabels.size(); ++i)
        form.Label(kViewLabels[i]).caption = view.labels[i];
}

}  // namespace zw
