#pragma once
// The service's log: one line per event, with the time in UTC, safe from several threads. Lines
// are written by a thread of its own from a bounded queue, so a log nobody reads (standard error
// on a full pipe) never holds an answer up: when the queue is full, lines are dropped and counted,
// and the count is written as soon as the output takes lines again.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace zw::service {

class LineLog {
public:
    explicit LineLog(std::ostream& out, std::size_t maxQueuedLines = 4096);
    // Writes to a file descriptor with write(2): a writer stuck there holds no lock of the C
    // library, so the process can still end (standard error through stdio could not).
    explicit LineLog(int fd, std::size_t maxQueuedLines = 4096);
    // Appends to the file at path; when a batch would take it beyond maxBytes, the file is
    // renamed to path + ".1" (replacing the one before) and a new one begun, so the log never
    // holds more than about twice maxBytes. std::runtime_error when the file cannot be opened.
    LineLog(const std::string& path, std::uint64_t maxBytes, std::size_t maxQueuedLines = 4096);
    // Writes what is queued, waiting at most a second for a stuck output.
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    // Queues the line; never waits for the output.
    void line(const std::string& text);
    // Waits until every line queued so far is written; false when that took longer than limit.
    bool flush(std::chrono::milliseconds limit = std::chrono::seconds(5));
    std::uint64_t dropped() const;

    struct Queue;  // shared with the writing thread, which may outlive a stuck log

private:
    std::shared_ptr<Queue> m_queue;
};

// Control characters and bytes beyond ASCII as \xNN, cut to maxLength: a request's own text
// must not be able to forge or flood log lines.
std::string Printable(const std::string& text, std::size_t maxLength = 300);

}  // namespace zw::service
