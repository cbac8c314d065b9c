#include <filesystem>

#include "cli/CommandHelp.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/Dates.h"
#include "core/DrawSnapshot.h"
#include "core/StatusTexts.h"
#include "core/TextConvert.h"

namespace zw::cli {

namespace {

std::vector<TZiehung> storedDraws(MainForm& main) {
    std::vector<TZiehung> draws;
    const std::string path = main.form.DatabasePath();
    if (std::filesystem::exists(path))
        main.Run([&] { draws = ReadAllDraws(path); });
    return draws;
}

}  // namespace

int UpdateCommand(Context& context) {
    RequireNoMoreArguments(context);
    MainForm& main = context.main;
    // Without a service there is nothing to ask: that is a failure, not "no new draws".
    const bool noService = TrimBlanks(main.form["UpdateServer"].text).empty();
    const std::size_t storedBefore = storedDraws(main).size();
    const std::size_t messagesBefore = context.platform.messages.size();

    main.Click("Aktualisieren1");
    if (noService)
        context.platform.showMessage(
            StatusText(main.form, "Kein Aktualisierungsserver eingestellt") + "\n" +
            kHowToSetTheUpdateServer);
    const bool failed = main.lastRunFailed() || context.platform.messages.size() > messagesBefore;

    // The update only appends, so what it brought is what lies past the old end.
    const std::vector<TZiehung> after = storedDraws(main);
    nlohmann::json appended = nlohmann::json::array();
    for (std::size_t i = storedBefore; i < after.size(); ++i) {
        appended.push_back(DrawJson(after[i]));
        if (!context.json)
            context.text << DrawLine(after[i]) << '\n';
    }
    context.out["appended"] = appended;
    context.out["view"] = ViewJson(main.form);
    if (!context.json)
        for (const std::string& panel : main.form.StatusBar1)
            if (!panel.empty())
                context.text << panel << '\n';
    return failed ? 1 : 0;
}

}  // namespace zw::cli
