#include "cli/Commands.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"

namespace zw::cli {

std::string LanguageChoices() {
    std::string text;
    const auto languages = LanguagesInMenuOrder();
    for (std::size_t n = 0; n < languages.size(); ++n)
        text += (n == 0 ? "" : ", ") + std::to_string(n) + " " + languages[n]->ownName;
    return text;
}

// "language N": the Nth item of the language menu (counted from 0), then which language is in
// use; the JSON also holds the message lines as "messages" gives them.
int LanguageCommand(Context& context) {
    const auto languages = LanguagesInMenuOrder();
    const std::string range =
        "0.." + std::to_string(languages.size() - 1) + " (" + LanguageChoices() + ")";
    if (context.args.size() != 1)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"language", range}));
    const auto number = StrToIntPlain(context.args.front());
    if (!number || *number < 0 || *number >= static_cast<int>(languages.size()))
        throw UsageError(
            ErrorValue(ErrorKind::UsageNotOneOf, {"language", context.args.front(), range}));
    context.args.clear();
    const Language& chosen = *languages[static_cast<std::size_t>(*number)];
    TForm1& form = context.main.form;
    const bool applied =
        context.main.Run([&] { ApplyLanguageNumber(form, context.main.windows(), chosen.number); });
    context.out["messageLines"] = form.Memo2.all();
    context.out["language"] = {
        {"number", *number}, {"code", chosen.code}, {"name", chosen.ownName}};
    if (!context.json && applied)
        context.text << FillIn(StatusText(form, "Sprache: %1"), {chosen.ownName}) << '\n';
    return applied ? 0 : 1;
}

}  // namespace zw::cli
