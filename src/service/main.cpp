// ziehwerk-service: the update service the program asks for new draws and the cart address.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>
#include <memory>

#include "draws/DrawContext.h"
#include "service/DrawServer.h"
#include "service/ServiceOptions.h"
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
    // The signals are taken by sigwait below, so block them before any thread starts.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    raiseOpenFileLimit();

    LineLog log(STDERR_FILENO);
    SharedHistory history;
    try {
        for (const std::string& file : options.csvFiles)
            LoadSource(history, file, log, true);
    } catch (const std::exception& e) {
        log.flush();
        std::cerr << "ziehwerk-service: " << e.what() << '\n';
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
    server.start();
    log.line("listening on " + options.host + " port " + std::to_string(port) + " with " +
             std::to_string(history.current()->size()) + " draws");
    if (options.cartPrefix.empty() && (options.host == "0.0.0.0" || options.host == "::"))
        log.line("the cart answer names " + options.host +
                 ", which clients cannot reach: give --cart-prefix");

    // The refresh source is read in the background: a slow source never keeps the CSVs from
    // being served, and a download under way is given up when the service ends.
    std::unique_ptr<Refresher> refresher;
    if (!options.refreshSource.empty()) {
        refresher = std::make_unique<Refresher>(history, options.refreshSource,
                                                std::chrono::minutes(options.everyMinutes), log);
        refresher->start();
    }

    for (;;) {
        int received = 0;
        if (sigwait(&signals, &received) != 0)
            continue;
        if (received != SIGHUP)
            break;
        for (const std::string& file : options.csvFiles)
            LoadSource(history, file, log, false);
    }
    if (refresher)
        refresher->stop();
    server.stop();
    log.line("stopped");
    return 0;
}
