#pragma once
// Reading sources into the shared history: once at start, again on SIGHUP, and every few minutes
// for the --refresh source.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/DrawSource.h"
#include "service/LineLog.h"
#include "service/SharedHistory.h"

namespace zw::service {

// Reads source and merges its new dates and its corrected rows, logging what happened (every
// corrected date with its rows before and after). A source that cannot be read changes nothing;
// its reason is logged and, with required, thrown (std::runtime_error).
MergeResult LoadSource(SharedHistory& history, const std::string& source, LineLog& log,
                       bool required, const Cancelled& cancelled = {},
                       std::chrono::milliseconds deadline = kDownloadDeadline);

// Reads sources on a thread of its own, so that neither the start nor the end of the service
// waits for a slow one: the first reading of the sources given to start(), then every source
// again after each reload() (SIGHUP). A reading under way is given up at stop(); a reload asked
// for during a reading follows it once.
class Reloader {
public:
    Reloader(SharedHistory& history, std::vector<std::string> sources, LineLog& log,
             std::chrono::milliseconds deadline = kDownloadDeadline);
    ~Reloader();
    Reloader(const Reloader&) = delete;
    Reloader& operator=(const Reloader&) = delete;

    // Starts the thread with the first reading of these sources (the history says they are
    // loading until each one's reading ends).
    void start(std::vector<std::string> firstReading);
    void reload();
    void stop();

private:
    void run();

    SharedHistory& m_history;
    const std::vector<std::string> m_sources;
    LineLog& m_log;
    std::chrono::milliseconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_pending;  // sources still to read
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// Reads one source on a thread of its own: at once, then every interval, until stop().
class Refresher {
public:
    Refresher(SharedHistory& history, std::string source, std::chrono::milliseconds interval,
              LineLog& log, std::chrono::milliseconds deadline = kDownloadDeadline);
    ~Refresher();
    Refresher(const Refresher&) = delete;
    Refresher& operator=(const Refresher&) = delete;

    void start();
    // At once, also in the middle of a wait or a download (which is given up).
    void stop();

private:
    SharedHistory& m_history;
    std::string m_source;
    std::chrono::milliseconds m_interval;
    LineLog& m_log;
    std::chrono::milliseconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace zw::service
