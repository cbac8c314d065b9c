#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "generator/CalculationRun.h"
#include "generator/LuckyNumber.h"
#include "generator/PoolReview.h"
#include "generator/RandomGenerator.h"

namespace zw::cli {

namespace {

int WholeNumberArgument(const std::string& what, const std::string& text) {
    const auto value = StrToIntPlain(text);
    if (!value)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAWholeNumber, {what, text}));
    return *value;
}

}  // namespace

int CalcCommand(Context& context) {
    RequireNoMoreArguments(context);
    CalculationOutcome outcome;
    const bool ok =
        context.main.Run([&] { outcome = Label28Click(context.main.form, context.main.Form6); });
    context.out["sheet"] = SheetJson(context.main.form);
    context.out["runs"] = outcome.runs;
    context.out["view"] = ViewJson(context.main.form);
    if (!context.json) {
        PrintSheet(context);
        context.text << context.main.form.StatusBar1[1] << '\n';
    }
    return ok ? 0 : 1;
}

int PoolCommand(Context& context) {
    RequireNoMoreArguments(context);
    TForm1& form = context.main.form;
    std::optional<NumberPool> pool;
    const bool ok = context.main.Run([&] {
        const LastDraws last = LastThreeDraws(form);
        pool = BuildPool(form, last, ProgramPoolStatistics(), [&](TForm1& f, NumberPool& p) {
            return ReviewPool(f, context.main.Form6, p);
        });
    });
    if (!ok || !pool)
        return 1;
    context.out["poolCount"] = pool->PoolCount;
    context.out["cells"] = pool->cells;
    if (!context.json) {
        context.text << FillIn(StatusText(form, "Zahlen im Pool: %1"),
                               {std::to_string(pool->PoolCount)})
                     << '\n';
        for (int p = 0; p <= pool->PoolCount; ++p)
            context.text << int(pool->cells[static_cast<std::size_t>(p)])
                         << (p % 20 == 19 || p == pool->PoolCount ? '\n' : ' ');
    }
    return 0;
}

int RandomCommand(Context& context) {
    if (context.args.empty() || context.args.size() > 2)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"random", "N [COUNT]"}));
    const int range = WholeNumberArgument("N", context.args[0]);
    const int count = context.args.size() > 1 ? WholeNumberArgument("COUNT", context.args[1]) : 1;
    if (count < 0)
        throw UsageError(ErrorValue(ErrorKind::UsageNegative, {"COUNT"}));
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
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"lucky", "[TEXT]"}));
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
