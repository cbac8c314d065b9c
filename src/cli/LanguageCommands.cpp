#include "cli/Commands.h"
#include "draws/TextConvert.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"

namespace zw::cli {

// "language N": the language menu item of number N, then the message lines as "messages" prints
// them.
int LanguageCommand(Context& context) {
    if (context.args.size() != 1)
        throw UsageError("language: expected one number from 0 to 8");
    const auto number = StrToIntPlain(context.args.front());
    if (!number || *number < 0 || *number >= static_cast<int>(kLanguages.size()))
        throw UsageError("language: \"" + context.args.front() + "\" is not a number from 0 to 8");
    context.args.clear();
    const bool applied = context.main.Run(
        [&] { ApplyLanguageNumber(context.main.form, context.main.windows(), *number); });
    MessagesCommand(context);
    return applied ? 0 : 1;
}

}  // namespace zw::cli
