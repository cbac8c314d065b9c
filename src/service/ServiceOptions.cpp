#include "service/ServiceOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

namespace zw::service {

namespace {

const char* kDescription =
    "ziehwerk-service: answers Ziehwerk's database update and cart requests from draw-history "
    "CSVs.\n\n"
    "  GET /lotto/kugelfix.asp?Programm=Kugelfix&Datum=yyyymmdd\n"
    "      200 and one line \"n,b1,b2,b3,b4,b5,b6,bonus;\" per draw of that date (two on a\n"
    "      two-round night), 500 when the date has no draw, 400 for a malformed query\n"
    "  GET /lotto/ziehungstage\n"
    "      200 and one line \"yyyymmdd,r\" per date with a draw, oldest first, r its rounds\n"
    "  GET /lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=n\n"
    "      200 and the cart prefix\n"
    "  HEAD of any of them: the same without the body. While a source is still being read\n"
    "      for the first time, a date or list it may hold is answered 503 with Retry-After.\n\n"
    "CSV files need a header naming DrawDate, Ball 1 .. Ball 6 and Bonus Ball (other columns\n"
    "are ignored); dates yyyy-mm-dd, dd-Mon-yyyy or dd.mm.yyyy; any row order. A file that\n"
    "is not such a list is skipped with a warning; the service starts when one is. Rows are\n"
    "taken as an import takes them: a night holds at most two rounds, never the same draw\n"
    "twice; rows left out are logged. A date is\n"
    "taken from the first source that has it and stays with it: reading that source again\n"
    "applies its corrected rows for the date (each change is logged); other sources add new\n"
    "dates and a further round of the newest night. http(s) sources and, on SIGHUP, every\n"
    "source are read in the background while the service answers; the --refresh source is\n"
    "read in the background at start and every MINUTES (each download within 60 s). SIGTERM\n"
    "ends the service within a second, also during a reading.\n"
    "The port is printed on the first line of standard output; one line per request goes to\n"
    "standard error after the answer, or with --log to a file rotated by size (lines a slow\n"
    "reader cannot take are dropped and counted).\n"
    "Each request has 10 s from its first byte to the end of its answer, at most 8 KiB and 100\n"
    "header lines (431 beyond).";

}  // namespace

ParsedOptions ParseServiceOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    ServiceOptions options;
    CLI::App app{kDescription, "ziehwerk-service"};
    app.add_option("--host", options.host, "address to listen on (default 127.0.0.1)");
    app.add_option("--port", options.port, "port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--cart-prefix", options.cartPrefix,
                   "the start of the broker's cart address given to the program (default: a "
                   "page of this service that only shows the rows)");
    auto* refresh = app.add_option("--refresh", options.refreshSource,
                                   "a CSV file or http(s) address read again every MINUTES");
    auto* every = app.add_option("--every", options.everyMinutes, "MINUTES between refreshes")
                      ->check(CLI::Range(1, 7 * 24 * 60));
    refresh->needs(every);
    every->needs(refresh);
    app.add_option("CSV", options.csvFiles, "draw-history CSV files or http(s) addresses");
    auto* logFile =
        app.add_option("--log", options.logFile, "write the log to FILE instead of standard error");
    app.add_option("--log-max-mib", options.logMaxMiB,
                   "with --log: MiB after which FILE is renamed to FILE.1 and begun anew "
                   "(default 16)")
        ->check(CLI::Range(1, 4096))
        ->needs(logFile);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
        if (options.csvFiles.empty() && options.refreshSource.empty())
            throw CLI::ValidationError("CSV", "give at least one CSV file or --refresh");
        if (!options.cartPrefix.empty() && !options.cartPrefix.starts_with("http://") &&
            !options.cartPrefix.starts_with("https://"))
            throw CLI::ValidationError("--cart-prefix", "must start with http:// or https://");
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e, out, err);
        return {std::nullopt, status == 0 ? 0 : 2};
    }
    return {options, 0};
}

}  // namespace zw::service
