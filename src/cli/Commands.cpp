#include "cli/Commands.h"
#include "cli/Command.h"
#include "core/Dates.h"

namespace zw::cli {

int NotAvailableYet(Context&) {
    throw UsageError("not available yet");
}

double ParseDateArgument(const std::string& text) {
    const auto date = ParseIsoOrGermanDate(text);
    if (!date)
        throw UsageError("\"" + text + "\" is not a date (yyyy-mm-dd or dd.mm.yyyy)");
    return *date;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"draws", DrawsCommand},        {"import", ImportCommand},     {"export", ExportCommand},
        {"view", ViewCommand},          {"stats", StatsCommand},       {"sheet", SheetCommand},
        {"calc", CalcCommand},          {"pool", PoolCommand},         {"random", RandomCommand},
        {"lucky", LuckyCommand},        {"search", SearchCommand},     {"update", NotAvailableYet},
        {"entry", NotAvailableYet},     {"delete", NotAvailableYet},   {"tipfile", NotAvailableYet},
        {"textsheet", NotAvailableYet}, {"cart", CartCommand},         {"analyse", AnalyseCommand},
        {"language", LanguageCommand},  {"messages", MessagesCommand}, {"check", CheckCommand},
    };
    return commands;
}

}  // namespace zw::cli
