#include "cli/Commands.h"
#include "cli/Json.h"
#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "ui/DatabaseUpdate.h"

namespace zw::cli {

int UpdateCommand(Context& context) {
    RequireNoMoreArguments(context);
    MainForm& main = context.main;
    // Without a service there is nothing to ask: that is a failure, not "no new draws".
    const bool noService = TrimBlanks(main.form["UpdateServer"].text).empty();
    const std::size_t messagesBefore = context.platform.messages.size();

    // What this update wrote, not what lies past the old end: another program may have stored
    // draws meanwhile.
    UpdateResult result;
    main.Run([&] { result = ZiehwerkClick(main.form); });
    const std::vector<TZiehung>& written = result.stored;
    if (noService)
        context.platform.showMessage(
            StatusText(main.form, "Kein Aktualisierungsserver eingestellt") + "\n" +
            FillIn(StatusText(main.form, "Der Aktualisierungsdienst ist die Einstellung %1"),
                   {"UpdateServer: --set UpdateServer=http://HOST:PORT/"}) +
            "\n" + FillIn(StatusText(main.form, "%1 behält sie für spätere Läufe."), {"--save"}));
    const bool failed = main.lastRunFailed() || context.platform.messages.size() > messagesBefore;

    nlohmann::json appended = nlohmann::json::array();
    for (const TZiehung& draw : written) {
        appended.push_back(DrawJson(draw));
        if (!context.json)
            context.text << DrawLine(draw) << '\n';
    }
    context.out["appended"] = appended;
    const DateListUse& list = result.dateList;
    nlohmann::json dateList = {
        {"used", list.used},
        {"reason", list.problem.empty() ? nlohmann::json(nullptr) : nlohmann::json(list.problem)},
        {"notAsked", nullptr}};
    if (list.notAskedFrom)
        dateList["notAsked"] = {{"from", FormatIsoDate(*list.notAskedFrom)},
                                {"to", FormatIsoDate(*list.notAskedTo)}};
    context.out["dateList"] = dateList;
    context.out["view"] = ViewJson(main.form);
    if (!context.json)
        for (const std::string& panel : main.form.StatusBar1)
            if (!panel.empty())
                context.text << panel << '\n';
    return failed ? 1 : 0;
}

}  // namespace zw::cli
