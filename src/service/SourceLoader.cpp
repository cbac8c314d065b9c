#include "service/SourceLoader.h"

#include <stdexcept>

#include "service/DrawSource.h"

namespace zw::service {

ImportResult LoadSource(SharedHistory& history, const std::string& source, LineLog& log,
                        bool required) {
    try {
        const ImportResult result = history.merge(ReadDrawSource(source));
        log.line("read " + Printable(source) + ": " + std::to_string(result.added) +
                 " new draws, " + std::to_string(result.kept) + " already held, " +
                 std::to_string(result.total) + " in all");
        return result;
    } catch (const std::exception& e) {
        log.line("cannot read " + Printable(e.what(), 1000));
        if (required)
            throw std::runtime_error(e.what());
        return {};
    }
}

Refresher::Refresher(SharedHistory& history, std::string source, std::chrono::milliseconds interval,
                     LineLog& log)
    : m_history(history), m_source(std::move(source)), m_interval(interval), m_log(log) {}

Refresher::~Refresher() {
    stop();
}

void Refresher::start() {
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, m_interval, [this] { return m_stopping; })) {
            lock.unlock();
            LoadSource(m_history, m_source, m_log, false);
            lock.lock();
        }
    });
}

void Refresher::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace zw::service
