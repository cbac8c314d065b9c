#include "form/DrawView.h"

#include "draws/Dates.h"

namespace zw {

std::string DrawLabelText(const TZiehung& draw, int blanksAfterDate) {
    std::string text = FormatShortDayDate(draw.Datum);
    text.append(static_cast<std::size_t>(blanksAfterDate), ' ');
    for (int i = 0; i < 6; ++i)
        text += "  " + std::to_string(draw.Zahlen[i]);
    text += " B:" + std::to_string(draw.bonus());
    return text;
}

std::string CrossSumLabelText(const TZiehung& draw) {
    return "QS: " + std::to_string(draw.crossSum());
}

void ShowDrawLabels(TForm1& form, const TZiehung& draw, int blanksAfterDate) {
    form.Datum1 = draw.Datum;
    form.Label(29).caption = DrawLabelText(draw, blanksAfterDate);
    form.Label(35).caption = form.Label(29).caption;
    form.Label(13).caption = CrossSumLabelText(draw);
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

}  // namespace zw
