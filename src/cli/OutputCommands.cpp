#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "output/TextSheet.h"

namespace zw::cli {

int TipFileCommand(Context& context) {
    if (context.args.size() != 2 || (context.args[0] != "save" && context.args[0] != "load"))
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"tipfile", "save FILE | load FILE"}));
    // The file dialog of the window is answered by FILE.
    context.platform.inputAnswers.push_back(context.args[1]);
    context.main.Click(context.args[0] == "save" ? "SpeedButton15" : "SpeedButton16");
    const bool failed = context.main.lastRunFailed();
    context.out["sheet"] = SheetJson(context.main.form);
    context.out["losnr"] = context.main.form.LosNr;
    if (!context.json && !failed) {
        if (context.args[0] == "load")
            PrintSheet(context);
        else
            context.text << context.args[1] << '\n';
    }
    return failed ? 1 : 0;
}

int TextSheetCommand(Context& context) {
    RequireNoMoreArguments(context);
    context.main.Click("BitBtn7");
    if (context.main.lastRunFailed())
        return 1;
    const std::string path = TextSheetPath(context.main.form);
    context.out["path"] = path;
    if (!context.json)
        context.text << path << '\n';
    return 0;
}

}  // namespace zw::cli
