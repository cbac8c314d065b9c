#pragma once
// Reading sources into the shared history: once at start, again on SIGHUP, and every few minutes
// for the --refresh source.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "service/LineLog.h"
#include "service/SharedHistory.h"

namespace zw::service {

// Reads source and merges its new dates, logging what happened. A source that cannot be read
// changes nothing; its reason is logged and, with required, thrown (std::runtime_error).
ImportResult LoadSource(SharedHistory& history, const std::string& source, LineLog& log,
                        bool required);

class Refresher {
public:
    Refresher(SharedHistory& history, std::string source, std::chrono::milliseconds interval,
              LineLog& log);
    ~Refresher();
    Refresher(const Refresher&) = delete;
    Refresher& operator=(const Refresher&) = delete;

    void start();  // the first reading after one interval
    void stop();   // at once, also in the middle of a wait

private:
    SharedHistory& m_history;
    std::string m_source;
    std::chrono::milliseconds m_interval;
    LineLog& m_log;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace zw::service
