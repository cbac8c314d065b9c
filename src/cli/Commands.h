#pragma once
// The commands of ziehwerk-cli, one function each (the table is in Commands.cpp).
#include <optional>
#include <string>

#include "cli/Command.h"
#include "draws/Ziehung.h"

namespace zw::cli {

int DrawsCommand(Context& context);
int ImportCommand(Context& context);
int ExportCommand(Context& context);
int SheetCommand(Context& context);
int StatsCommand(Context& context);
int MessagesCommand(Context& context);
int LanguageCommand(Context& context);
int ViewCommand(Context& context);
int SearchCommand(Context& context);
int CalcCommand(Context& context);
int PoolCommand(Context& context);
int RandomCommand(Context& context);
int LuckyCommand(Context& context);
int CartCommand(Context& context);
int AnalyseCommand(Context& context);
int CheckCommand(Context& context);
int UpdateCommand(Context& context);
int TipFileCommand(Context& context);
int TextSheetCommand(Context& context);
int EntryCommand(Context& context);
int DeleteCommand(Context& context);
int NamesCommand(Context& context);
int OddsCommand(Context& context);
// "stats randomness": the tests of chance on the draws of the statistics' date window.
int RandomnessCommand(Context& context);
int WheelCommand(Context& context);
// "book": the player's book of played tickets.
int BookCommand(Context& context);

// The stored draws between the dates of --from and --to (both optional), in file order; takes
// those options and expects no further arguments.
// --from (default `defaultFrom`) and --to: the stored draws between them.
std::vector<TZiehung> DrawsInRange(Context& context, double defaultFrom = -1e300);

// The languages as "language N" numbers them: "0 Deutsch, 1 English, ...".
std::string LanguageChoices();

// The tip sheet as text: one line per row with its hits and sum.
void PrintSheet(Context& context);

// Removes "--name VALUE" from the arguments and returns VALUE (UsageError when it is missing).
std::optional<std::string> TakeOption(Context& context, const std::string& name);
// UsageError when arguments are left over.
void RequireNoMoreArguments(const Context& context);

}  // namespace zw::cli
