#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "form/DrawImport.h"
#include "form/StatusTexts.h"
#include "ui/ImportDraws.h"

namespace zw::cli {

std::vector<TZiehung> DrawsInRange(Context& context, double defaultFrom) {
    const auto from = TakeOption(context, "--from");
    const auto to = TakeOption(context, "--to");
    const double lower = from ? ParseDateArgument(*from) : defaultFrom;
    const double upper = to ? ParseDateArgument(*to) : 1e300;
    RequireNoMoreArguments(context);
    std::vector<TZiehung> selected;
    context.main.Run([&] {
        for (const TZiehung& z : ReadAllDraws(context.main.form.DatabasePath()))
            if (z.Datum >= lower && z.Datum <= upper)
                selected.push_back(z);
    });
    return selected;
}

std::optional<std::string> TakeOption(Context& context, const std::string& name) {
    auto& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        if (i + 1 >= args.size())
            throw UsageError(ErrorValue(ErrorKind::UsageNeedsValue, {name}));
        std::string value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return value;
    }
    return std::nullopt;
}

void RequireNoMoreArguments(const Context& context) {
    if (!context.args.empty())
        throw UsageError(ErrorValue(ErrorKind::UsageUnexpectedArgument, {context.args[0]}));
}

int DrawsCommand(Context& context) {
    const auto draws = DrawsInRange(context);
    if (context.main.lastRunFailed())
        return 1;
    nlohmann::json list = nlohmann::json::array();
    for (const TZiehung& z : draws) {
        nlohmann::json draw = DrawJson(z);
        draw["superzahl"] = z.Zahlen[7];
        list.push_back(std::move(draw));
        if (!context.json)
            context.text << DrawLine(z) << '\n';
    }
    context.out["draws"] = list;
    return 0;
}

int ImportCommand(Context& context) {
    if (context.args.size() != 1)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds, {"import", "FILE"}));
    const std::string path = context.args[0];
    ImportResult result;
    const bool ok = context.main.Run([&] { result = ImportDrawsFrom(context.main.form, path); });
    if (!ok)
        return 1;
    nlohmann::json skipped = nlohmann::json::array();
    for (const SkippedRow& row : result.skipped)
        skipped.push_back({{"line", row.line}, {"reason", SkippedRowText(context.main.form, row)}});
    context.out["added"] = result.added;
    context.out["kept"] = result.kept;
    context.out["skipped"] = skipped;
    context.out["total"] = result.total;
    if (!context.json)
        context.text << context.main.form.StatusBar1[1] << '\n'
                     << FillIn(StatusText(context.main.form, "Ziehungen in der Datenbank: %1"),
                               {std::to_string(result.total)})
                     << '\n';
    return 0;
}

int ExportCommand(Context& context) {
    if (context.json)
        throw UsageError(ErrorValue(ErrorKind::UsageExportHasNoJson));
    const auto draws = DrawsInRange(context);
    if (context.main.lastRunFailed())
        return 1;
    context.text << WriteDrawCsv(draws);
    return 0;
}

}  // namespace zw::cli
