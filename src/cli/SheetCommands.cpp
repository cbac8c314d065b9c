#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/TippSchein.h"

namespace zw::cli {

void PrintSheet(Context& context) {
    TForm1& form = context.main.form;
    for (const TippRow& row : kTippSchein) {
        const Control& label = form.Label(row.rowLabel);
        context.text << label.caption << (label.fontColour == kClRed ? " (gesperrt)" : "") << ':';
        for (int field : row.fields) {
            const std::string& text = form.Edit(field).text;
            context.text << ' ' << (text.empty() ? "-" : text);
        }
        const std::string& hits = form.Label(row.hitsLabel).caption;
        const std::string& sum = form.Label(row.sumLabel).caption;
        if (!hits.empty()) context.text << "   Treffer: " << hits;
        if (!sum.empty()) context.text << "   Summe: " << sum;
        context.text << '\n';
    }
}

int SheetCommand(Context& context) {
    RequireNoMoreArguments(context);
    context.out["sheet"] = SheetJson(context.main.form);
    context.out["losnr"] = context.main.form.LosNr;
    if (!context.json) PrintSheet(context);
    return 0;
}

int MessagesCommand(Context& context) {
    RequireNoMoreArguments(context);
    const auto& lines = context.main.form.Memo2.all();
    context.out["messageLines"] = lines;
    if (!context.json)
        for (std::size_t i = 0; i < lines.size(); ++i) context.text << i << '\t' << lines[i] << '\n';
    return 0;
}

}  // namespace zw::cli
