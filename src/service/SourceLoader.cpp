#include "service/SourceLoader.h"

#include <algorithm>
#include <stdexcept>

#include "draws/Dates.h"
#include "draws/DrawMerge.h"
#include "draws/IoError.h"
#include "platform/ErrorTexts.h"

namespace zw::service {

namespace {

const char* skipReason(SkipReason why) {
    switch (why) {
        case SkipReason::NightFull:
            return "its night has two rounds already";
        case SkipReason::RepeatedInFile:
            return "the same draw as an earlier row of that night";
        case SkipReason::OtherDrawStored:
            break;
    }
    return "its night has another draw";
}

// The rows a night can hold, as an import takes them: at most two rounds, never the same draw
// twice. What is left out is logged, the first rows by line and the rest counted.
std::vector<TZiehung> nightsOf(const std::vector<CsvDraw>& rows, const std::string& source,
                               LineLog& log) {
    constexpr std::size_t kNamedRows = 20;
    std::vector<TZiehung> nights;
    const ImportResult taken = MergeDrawRows(nights, rows);
    for (std::size_t i = 0; i < taken.skipped.size() && i < kNamedRows; ++i) {
        const SkippedRow& row = taken.skipped[i];
        log.line(Printable(source) + " line " + std::to_string(row.line) + " (" +
                 FormatIsoDate(row.date) + ") left out: " + skipReason(row.reason));
    }
    if (taken.skipped.size() > kNamedRows)
        log.line(Printable(source) + ": " + std::to_string(taken.skipped.size() - kNamedRows) +
                 " more rows left out");
    return nights;
}

}  // namespace

MergeResult LoadSource(SharedHistory& history, const std::string& source, LineLog& log,
                       bool required, const Cancelled& cancelled,
                       std::chrono::milliseconds deadline) {
    try {
        const std::vector<TZiehung> nights =
            nightsOf(ReadDrawSource(source, cancelled, deadline), source, log);
        const MergeResult result = history.merge(nights, source);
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
        MergeResult unread;
        unread.unreadable = true;
        return unread;
    }
}

Reloader::Reloader(SharedHistory& history, std::vector<std::string> sources, LineLog& log,
                   std::chrono::milliseconds deadline)
    : m_history(history), m_sources(std::move(sources)), m_log(log), m_deadline(deadline) {}

Reloader::~Reloader() {
    stop();
}

void Reloader::start(std::vector<std::string> firstReading) {
    m_history.startLoading(firstReading);
    m_pending = std::move(firstReading);
    m_thread = std::thread([this] { run(); });
}

void Reloader::reload() {
    {
        std::lock_guard lock(m_mutex);
        for (const std::string& source : m_sources)
            if (std::find(m_pending.begin(), m_pending.end(), source) == m_pending.end())
                m_pending.push_back(source);
    }
    m_wake.notify_all();
}

void Reloader::run() {
    const Cancelled cancelled = [this] { return m_stopping.load(); };
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_stopping)
            return;
        const std::string source = m_pending.front();
        m_pending.erase(m_pending.begin());
        lock.unlock();
        LoadSource(m_history, source, m_log, false, cancelled, m_deadline);
        m_history.finishLoading(source);
        lock.lock();
    }
}

void Reloader::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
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
    m_history.startLoading({m_source});
    m_thread = std::thread([this] {
        const Cancelled cancelled = [this] { return m_stopping.load(); };
        std::unique_lock lock(m_mutex);
        do {
            lock.unlock();
            LoadSource(m_history, m_source, m_log, false, cancelled, m_deadline);
            m_history.finishLoading(m_source);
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
