#include "cli/CommandHelp.h"

#include <algorithm>

namespace zw::cli {

const char* const kChoosingWhatACommandActsOn =
    "The draw in view is the one of --set DateTimePicker1=DATE (the first draw on or after\n"
    "DATE, the newest round of a night). The tip rows are set with --set EditN=NUMBER (the\n"
    "fields of the tip sheet) and locked with --lock. ziehwerk-cli names lists every name\n"
    "--set accepts.\n";

const char* const kHowToSetTheUpdateServer =
    "The update service is the setting UpdateServer: --set UpdateServer=http://HOST:PORT/\n"
    "--save keeps it in the settings for later runs.\n";

const std::vector<CommandHelp>& AllCommandHelp() {
    static const std::vector<CommandHelp> help = {
        {"draws", "[--from DATE] [--to DATE]", "list the stored draws in file order",
         "--from DATE  the first date to list\n--to DATE    the last date to list", false},
        {"import", "FILE", "merge a draw-history CSV into the database",
         "FILE  a CSV whose header names DrawDate, Ball 1 ... Ball 6 and Bonus Ball; dates\n"
         "      yyyy-mm-dd, dd-Mon-yyyy or dd.mm.yyyy. A stored draw is kept as it is; a\n"
         "      round a night lacks is added (a night holds at most two different draws);\n"
         "      rows neither added nor stored are named with their line (\"skipped\"). A bad\n"
         "      row is reported with its line number and nothing is written.",
         false},
        {"export", "[--from DATE] [--to DATE]",
         "write the draws as a draw-history CSV to standard output",
         "--from DATE  the first date to write\n--to DATE    the last date to write", false},
        {"view", "[prev|next]...", "step the view back or forward as the two step buttons do",
         "prev  one draw back\nnext  one draw forward\n(in the order given)", true},
        {"stats", "KIND [--png FILE] [--era GAME]", "run one statistic and print its chart points",
         "KIND        distribution, overdue, pairs, triples, quadruples, crosssums, primes,\n"
         "            odd, even, tips or superzahl; randomness: the tests of chance on the\n"
         "            draws from the date of DateTimePicker2 on, of one game only (6 from 49\n"
         "            until 07.10.2015, 6 from 59 since 10.10.2015)\n"
         "--png FILE  also draw the chart to a PNG file\n"
         "--era GAME  randomness: the game tested, 6/49 or 6/59 (default: the newest game\n"
         "            with draws in the period)",
         false},
        {"sheet", "", "print the tip sheet checked against the draw in view", "", true},
        {"calc", "", "calculate the tip rows as the button \"Tipps berechnen\" does",
         "The pool review, if switched on, is confirmed unchanged.", true},
        {"pool", "", "show the number pool the calculation would build, without drawing rows",
         "The pool review, if switched on, is confirmed unchanged.", false},
        {"random", "N [COUNT]", "print values of the program's random generator",
         "N      values from 0 to N-1\nCOUNT  how many (default 1)", false},
        {"lucky", "TEXT", "set the lucky number as if TEXT were typed into its box",
         "TEXT  the lucky number", false},
        {"search", "COUNT", "search the tip rows in the draw history",
         "COUNT  stop at draws that share this many numbers with a row", true},
        {"update", "", "fetch new draws from the configured update service",
         "The service is the setting UpdateServer (page \"Internet-Optionen\"): set it once\n"
         "with --set UpdateServer=http://HOST:PORT/ --save, or for one run with --set\n"
         "UpdateServer=... alone. Without a service set, update exits 1.",
         true},
        {"entry", "DATE N1 N2 N3 N4 N5 N6 BONUS [SUPERZAHL] [--add-round] [--round 1|2]",
         "enter or correct a draw as the draw-entry dialog does",
         "The dialog opens on the draw in view; the new draw replaces the draw of its date.\n"
         "DATE          the date of the draw\n"
         "N1 ... N6     the six main numbers\n"
         "BONUS         the bonus ball\n"
         "SUPERZAHL     the single digit of the old game, 0..9 (default: that of the draw in "
         "view)\n"
         "--add-round   a further draw of that day (\"weitere Ziehung dieses Tages\")\n"
         "--round 1|2   which round of a two-round date to replace",
         true},
        {"delete", "[--round 1|2]", "delete the draw in view (every record of its date)",
         "The draw in view is the one of DateTimePicker1: --set DateTimePicker1=DATE.\n"
         "--round 1|2   on a night of two rounds, delete that round only\n"
         "Deletes only after an explicit yes: --answer yes, or y typed on a terminal;\n"
         "otherwise it prints what would go, changes nothing and exits 1.",
         true},
        {"tipfile", "save FILE | load FILE", "save or load a tip file",
         "save FILE  write the tip rows and ticket number to FILE\n"
         "load FILE  read them from FILE",
         true},
        {"textsheet", "", "write the text sheet Tipp.txt (not opened)", "", false},
        {"cart", "", "ask the service for the shopping-cart address and print it", "", false},
        {"analyse", "params LUCKY | similarity COUNT", "run one of the historical analyses",
         "params LUCKY      replay the settings over past draws with that lucky number\n"
         "                  (writes Test.txt)\n"
         "similarity COUNT  count similar later draws with that stop count (writes Test.rtf)",
         false},
        {"language", "N", "choose a language as its menu item does",
         "N  the menu's items counted from 0: 0 Deutsch, 1 English, 2 Français,\n"
         "   3 Español, 4 Türkçe, 5 Русский, 6 Polski, 7 Čeština, 8 Nederlands\n"
         "--save keeps the language for later runs.",
         false},
        {"messages", "", "print the message lines", "", false},
        {"check", "", "list damaged records of the database", "", false},
        {"names", "", "list every name --set accepts, with its kind, range, label and page",
         "The label and page are the window's, in the chosen language; a tip field names its\n"
         "row and field. The last line gives the numbers of \"language N\".",
         false},
        {"odds", "[--rows FILE] [--jackpot GBP --sold N]",
         "exact chances and expected return of the tip rows in the next draw",
         "--rows FILE    the rows of FILE (six numbers a line) instead of the filled tip rows\n"
         "--jackpot GBP  the jackpot, to add its expected share (with --sold)\n"
         "--sold N       the rows sold for the draw, ours included\n"
         "Counts every one of the 45,057,474 draws with each of the 53 bonus balls.",
         false},
        {"wheel",
         "build --pool POOL --guarantee TifP [--keys LIST] [--seconds N] [--seed N] [--published]"
         " [--keep FILE] [--rows N] [--threads N] [--out FILE]"
         " | verify FILE --pool POOL --guarantee TifP [--keys LIST]"
         " | history FILE [--from DATE] [--to DATE]",
         "build, check or replay a guaranteed wheel",
         "build           find rows that guarantee \"t if p\" on the pool and check them over\n"
         "                every combination; exit 1 when no complete wheel was found\n"
         "verify FILE     check the rows of FILE (CSV, six numbers a line); exit 1 on a hole\n"
         "history FILE    replay the rows of FILE against the stored draws\n"
         "--pool POOL     numbers and ranges, as 1-20 or 3,7,11-19 (at least six)\n"
         "--guarantee TifP  as 3if4: whenever at least p drawn numbers are in the pool, some\n"
         "                row holds at least t of them (2 <= t <= p <= 6)\n"
         "--keys LIST     key numbers of the pool that every row carries\n"
         "--seconds N     the search's work budget: what one idle core does in N seconds\n"
         "                (default 10); a busy machine takes longer, up to 3N + 5 seconds\n"
         "--seed N        the search's seed and the numbering of the wheel (default 1)\n"
         "--published     keep the numbering as built (a published wheel as published)\n"
         "--keep FILE     keep the rows of FILE and add the fewest rows that close their holes\n"
         "--rows N        the best N rows instead of a complete wheel, with their coverage\n"
         "--threads N     searches side by side, the smallest wheel kept (default: every core)\n"
         "--out FILE      also write the rows as CSV\n"
         "--from, --to    the first and last date replayed",
         false},
        {"book",
         "add [--rows FILE] --from DATE [--draws N] [--days wed|sat|both] [--round 1|2]"
         " [--price GBP] [--note TEXT] | list | check | balance [--year Y] | remove ID"
         " | jackpot ID GBP | export FILE | import FILE",
         "the player's book of played tickets: what they won and what chance says",
         "add            add a ticket: the filled tip rows (or the rows of FILE) played for N\n"
         "               draws (default 1) from DATE on, on the days given (default both)\n"
         "--round 1|2    the round played on a night of two rounds (default 1)\n"
         "--price GBP    per row and draw (default the price of the time)\n"
         "list           the tickets with the result of their last check\n"
         "check          check every ticket against the stored draws, then list them\n"
         "balance        paid, won and Lucky Dips beside the expected return and the share\n"
         "               of players who would have won less (--year: that year's draws only)\n"
         "remove ID      remove a ticket; needs an explicit yes (--answer yes)\n"
         "jackpot ID GBP record the jackpot share won with a ticket (0 clears it)\n"
         "export FILE    write the book as CSV; import FILE adds the tickets of such a CSV",
         false},
    };
    return help;
}

const CommandHelp* FindCommandHelp(std::string_view name) {
    const auto& all = AllCommandHelp();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const CommandHelp& h) { return h.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::string CommandList(const std::vector<std::string>& names) {
    std::size_t width = 0;
    for (const std::string& name : names)
        width = std::max(width, name.size());
    std::string text = "Commands (ziehwerk-cli COMMAND --help shows a command's arguments):\n";
    for (const std::string& name : names) {
        const CommandHelp* help = FindCommandHelp(name);
        text += "  " + name + std::string(width - name.size() + 2, ' ');
        text += help ? std::string(help->description) : std::string();
        text += '\n';
    }
    return text;
}

std::string CommandUsage(const CommandHelp& help) {
    std::string text = "Usage: ziehwerk-cli [GLOBAL OPTIONS] " + std::string(help.name);
    if (!help.synopsis.empty())
        text += " " + std::string(help.synopsis);
    text += "\n\n" + std::string(help.description) + "\n";
    if (!help.details.empty()) {
        text += "\n";
        std::string_view rest = help.details;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            text += "  " + std::string(rest.substr(0, end)) + "\n";
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
    }
    if (help.showsView)
        text += "\n" + std::string(kChoosingWhatACommandActsOn);
    text += "\nGlobal options: see ziehwerk-cli --help.\n";
    return text;
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace zw::cli
