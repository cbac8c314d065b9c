#include "service/SourceLoader.h"

#include <stdexcept>

#include "draws/Dates.h"
#include "draws/ErrorTexts.h"
#include "draws/IoError.h"

namespace zw::service {

MergeResult LoadSource(SharedHistory& history, const std::string& source, LineLog& log,
                       bool required, const Cancelled& cancelled,
                       std::chrono::milliseconds deadline) {
    try {
        const MergeResult result =
            history.merge(ReadDrawSource(source, cancelled, deadline), source);
        for (const DrawCorrection& c : result.corrections)
            log.line(Printable(source) + " changed the draws of " + FormatIsoDate(c.date) + ": " +
                     DescribeRows(c.before) + " -> " + DescribeRows(c.after));
        log.line("read " + Printable(source) + ": " + std::to_string(result.added) +
                 " new draws, " + std::to_string(result.corrections.size()) + " dates corrected, " +
                 std::to_string(result.kept) + " already held, " + std::to_string(result.total) +
                 " in all");
        return result;
    } catch (const std::exception& e) {
        // The log is in English: a failure of the draws library in its English words.
        const auto* shown = dynamic_cast<const ShownError*>(&e);
        const std::string why = shown ? EnglishWords(shown->error()) : e.what();
        log.line("cannot read " + Printable(why, 1000));
        if (required)
            throw std::runtime_error(why);
        return {};
    }
}

Refresher::Refresher(SharedHistory& history, std::string source, std::chrono::milliseconds interval,
                     LineLog& log, std::chrono::milliseconds deadline)
    : m_history(history),
      m_source(std::move(source)),
      m_interval(interval),
      m_log(log),
      m_deadline(deadline) {}

Refresher::~Refresher() {
    stop();
}

void Refresher::start() {
    m_thread = std::thread([this] {
        const Cancelled cancelled = [this] { return m_stopping.load(); };
        std::unique_lock lock(m_mutex);
        do {
            lock.unlock();
            LoadSource(m_history, m_source, m_log, false, cancelled, m_deadline);
            lock.lock();
        } while (!m_wake.wait_for(lock, m_interval, [this] { return m_stopping.load(); }));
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
