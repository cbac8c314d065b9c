// ziehwerk-service: the update service the program asks for new draws and the cart address.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>
#include <memory>

#include "draws/DrawContext.h"
#include "service/DrawServer.h"
#include "service/ServiceOptions.h"
#include "service/SignalWatch.h"
#include "service/SourceLoader.h"

using namespace zw::service;

namespace {

// Every connection is a file descriptor: allow as many as the system lets us.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::unique_ptr<LineLog> openLog(const ServiceOptions& options) {
    if (options.logFile.empty())
        return std::make_unique<LineLog>(STDERR_FILENO);
    return std::make_unique<LineLog>(options.logFile, static_cast<std::uint64_t>(options.logMaxMiB)
                                                          << 20);
}

}  // namespace

int main(int argc, char** argv) {
    // The file layer the sources are read through, in force before any thread starts.
    zw::DrawContext context;
    zw::ScopedDrawContext inForce(context);
    const ParsedOptions parsed =
        ParseServiceOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    if (!parsed.options)
        return parsed.exitStatus;
    const ServiceOptions& options = *parsed.options;

    // A client that goes away while we write must not end the service.
    signal(SIGPIPE, SIG_IGN);
    // Before any thread starts (the log's is the first), so that only the watch takes them.
    BlockServiceSignals();
    raiseOpenFileLimit();
    std::unique_ptr<LineLog> logged;
    try {
        logged = openLog(options);
    } catch (const std::exception& e) {
        std::cerr << "ziehwerk-service: " << e.what() << '\n';
        return 1;
    }
    LineLog& log = *logged;
    // From here on SIGTERM ends the service within a second, whatever it is doing.
    SignalWatch signals(log);

    // The local files are read before the port opens; the web addresses after, in the
    // background, so a silent one never keeps the port closed.
    SharedHistory history;
    std::vector<std::string> webSources;
    int drawLists = 0;
    for (const std::string& source : options.csvFiles) {
        if (IsWebAddress(source)) {
            webSources.push_back(source);
            continue;
        }
        if (signals.ending())
            return 0;
        if (LoadSource(history, source, log, false).unreadable)
            log.line("warning: skipped " + Printable(source) + ": not a readable draw list");
        else
            ++drawLists;
    }
    if (drawLists == 0 && webSources.empty() && options.refreshSource.empty()) {
        log.flush();
        std::cerr << "ziehwerk-service: none of the files is a readable draw list\n";
        return 1;
    }

    DrawServer server(history, ReplyOptions{options.cartPrefix, {}}, log);
    int port = 0;
    try {
        port = server.bind(options.host, options.port);
    } catch (const std::exception& e) {
        log.flush();
        std::cerr << "ziehwerk-service: " << e.what() << '\n';
        return 1;
    }
    std::cout << port << std::endl;

    Reloader reloader(history, options.csvFiles, log);
    reloader.start(webSources);
    // The refresh source is read in the background: a slow source never keeps the CSVs from
    // being served, and a download under way is given up when the service ends.
    std::unique_ptr<Refresher> refresher;
    if (!options.refreshSource.empty()) {
        refresher = std::make_unique<Refresher>(history, options.refreshSource,
                                                std::chrono::minutes(options.everyMinutes), log);
        refresher->start();
    }
    server.start();
    log.line("listening on " + options.host + " port " + std::to_string(port) + " with " +
             std::to_string(history.current()->size()) + " draws");
    for (const std::string& source : history.current()->loading())
        log.line("still loading " + Printable(source) +
                 "; until it is read, what it may hold is answered 503");
    if (options.cartPrefix.empty() && (options.host == "0.0.0.0" || options.host == "::"))
        log.line("the cart answer names " + options.host +
                 ", which clients cannot reach: give --cart-prefix");

    // A reload runs in the background like a refresh; a second SIGHUP during one is read after.
    while (signals.waitForReloadOrEnd())
        reloader.reload();
    reloader.stop();
    if (refresher)
        refresher->stop();
    server.stop();
    log.line("stopped");
    signals.ended();
    return 0;
}
