#include <iostream>

#include "cli/Commands.h"
#include "core/TextConvert.h"
#include "generator/LuckyNumber.h"
#include "generator/RandomGenerator.h"

namespace zw::cli {

namespace {

int WholeNumberArgument(const std::string& what, const std::string& text) {
    const auto value = StrToIntPlain(text);
    if (!value)
        throw UsageError(what + ": \"" + text + "\" is not a whole number");
    return *value;
}

}  // namespace

int RandomCommand(Context& context) {
    if (context.args.empty() || context.args.size() > 2)
        throw UsageError("random needs N and optionally COUNT");
    const int range = WholeNumberArgument("N", context.args[0]);
    const int count = context.args.size() > 1 ? WholeNumberArgument("COUNT", context.args[1]) : 1;
    if (count < 0)
        throw UsageError("COUNT must not be negative");
    nlohmann::json values = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const int value = Random(context.main.form, range);
        values.push_back(value);
        if (!context.json)
            context.text << value << '\n';
    }
    context.out["values"] = values;
    return 0;
}

int LuckyCommand(Context& context) {
    // Without TEXT the box keeps its initial text, the suggestion.
    if (context.args.size() > 1)
        throw UsageError("lucky takes one TEXT");
    if (!context.args.empty())
        context.platform.inputAnswers.push_back(context.args[0]);
    const std::size_t messagesBefore = context.platform.messages.size();
    context.main.Run([&] { SpeedButton13Click(context.main.form); });
    context.out["state"] = context.main.form.RandSeed;
    if (!context.json)
        context.text << context.main.form.RandSeed << '\n';
    return context.platform.messages.size() > messagesBefore ? 1 : 0;
}

}  // namespace zw::cli
