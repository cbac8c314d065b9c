#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "draws/Dates.h"
#include "evaluation/HistorySearch.h"
#include "form/StatusTexts.h"

namespace zw::cli {

namespace {

void printView(Context& context) {
    TForm1& form = context.main.form;
    context.text << form.Label(29).caption << "   " << form.Label(13).caption << '\n';
}

}  // namespace

int ViewCommand(Context& context) {
    for (const std::string& step : context.args)
        if (step != "prev" && step != "next")
            throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf, {"view", step, "prev, next"}));
    int status = 0;
    for (const std::string& step : context.args) {
        context.main.Click(step == "prev" ? "SpeedButton6" : "SpeedButton7");
        if (context.main.lastRunFailed()) {
            status = 1;
            break;
        }
    }
    context.out["view"] = ViewJson(context.main.form);
    context.out["sheet"] = SheetJson(context.main.form);
    context.out["statistik"] = StatistikJson(context.main.form);
    if (!context.json) {
        printView(context);
        if (!context.main.form.StatusBar1[1].empty())
            context.text << context.main.form.StatusBar1[1] << '\n';
        PrintSheet(context);
    }
    return status;
}

int SearchCommand(Context& context) {
    if (context.args.size() != 1)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"search", "COUNT"}));
    context.platform.inputAnswers.push_back(context.args[0]);
    nlohmann::json hits = nlohmann::json::array();
    const bool ok = context.main.Run([&] {
        SpeedButton4Click(context.main.form, [&](const SearchHit& hit) {
            hits.push_back(
                {{"date", FormatIsoDate(hit.date)}, {"row", hit.row}, {"hits", hit.hits}});
            if (!context.json)
                context.text << FormatDate(hit.date) << "  "
                             << FillIn(StatusText(context.main.form, "Tipp %1: %2 Richtige"),
                                       {std::to_string(hit.row), std::to_string(hit.hits)})
                             << '\n';
        });
    });
    context.out["hits"] = hits;
    context.out["sheet"] = SheetJson(context.main.form);
    if (!context.json)
        PrintSheet(context);
    return ok ? 0 : 1;
}

}  // namespace zw::cli
