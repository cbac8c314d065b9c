#include "cli/Commands.h"
#include "cli/Command.h"
#include "draws/Dates.h"
#include "platform/ErrorTexts.h"

namespace zw::cli {

UsageError::UsageError(ErrorValue error)
    : std::runtime_error(GermanWords(error)), m_error(std::move(error)) {}

double ParseDateArgument(const std::string& text) {
    const auto date = ParseIsoOrGermanDate(text);
    if (!date)
        throw UsageError(ErrorValue(ErrorKind::UsageNotADate, {text}));
    return *date;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"draws", DrawsCommand},         {"import", ImportCommand},     {"export", ExportCommand},
        {"view", ViewCommand},           {"stats", StatsCommand},       {"sheet", SheetCommand},
        {"calc", CalcCommand},           {"pool", PoolCommand},         {"random", RandomCommand},
        {"lucky", LuckyCommand},         {"search", SearchCommand},     {"update", UpdateCommand},
        {"entry", EntryCommand},         {"delete", DeleteCommand},     {"tipfile", TipFileCommand},
        {"textsheet", TextSheetCommand}, {"cart", CartCommand},         {"analyse", AnalyseCommand},
        {"language", LanguageCommand},   {"messages", MessagesCommand}, {"check", CheckCommand},
        {"names", NamesCommand},         {"odds", OddsCommand},         {"wheel", WheelCommand},
        {"book", BookCommand},
    };
    return commands;
}

}  // namespace zw::cli
