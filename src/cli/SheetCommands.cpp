#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "draws/TippSchein.h"
#include "form/StatusTexts.h"

namespace zw::cli {

void PrintSheet(Context& context) {
    TForm1& form = context.main.form;
    for (const TippRow& row : kTippSchein) {
        const Control& label = form.Label(row.rowLabel);
        context.text << label.caption
                     << (label.fontColour == kClRed ? " (" + StatusText(form, "gesperrt") + ")"
                                                    : "")
                     << ':';
        for (int field : row.fields) {
            const Control& edit = form.Edit(field);
            context.text << ' ' << (edit.text.empty() ? "-" : edit.text);
            // Hits as the window colours them: green for a number drawn, yellow for the bonus.
            if (edit.colour == kClLime)
                context.text << '*';
            if (edit.colour == kClYellow)
                context.text << '+';
        }
        const std::string& hits = form.Label(row.hitsLabel).caption;
        const std::string& sum = form.Label(row.sumLabel).caption;
        if (!hits.empty())
            context.text << "   " << FillIn(StatusText(form, "Treffer: %1"), {hits});
        if (!sum.empty())
            context.text << "   " << FillIn(StatusText(form, "Summe: %1"), {sum});
        context.text << '\n';
    }
}

int SheetCommand(Context& context) {
    RequireNoMoreArguments(context);
    TForm1& form = context.main.form;
    context.out["sheet"] = SheetJson(form);
    context.out["losnr"] = form.LosNr;
    // The draw the rows were checked against, and the rows by hit class.
    context.out["view"] = ViewJson(form);
    context.out["statistik"] = StatistikJson(form);
    if (!context.json) {
        if (!form.Label(29).caption.empty())
            context.text << FillIn(StatusText(form, "Ziehung: %1"), {form.Label(29).caption})
                         << "   " << form.Label(13).caption << '\n';
        PrintSheet(context);
    }
    return 0;
}

int MessagesCommand(Context& context) {
    RequireNoMoreArguments(context);
    const auto& lines = context.main.form.Memo2.all();
    context.out["messageLines"] = lines;
    if (!context.json)
        for (std::size_t i = 0; i < lines.size(); ++i)
            context.text << i << '\t' << lines[i] << '\n';
    return 0;
}

}  // namespace zw::cli
