#include "service/LineLog.h"

#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace zw::service {

namespace {

int openLogFile(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0640);
}

}  // namespace

struct LineLog::Queue {
    Queue(std::ostream* o, int f, std::size_t max) : out(o), fd(f), maxLines(max) {}
    ~Queue() {
        if (!rotatePath.empty() && fd >= 0)
            ::close(fd);
    }

    std::ostream* out;  // or, when null, fd
    int fd;
    std::string rotatePath;  // a file of our own, rotated beyond maxBytes; empty: fd as given
    std::uint64_t maxBytes = 0;
    std::uint64_t fileBytes = 0;
    const std::size_t maxLines;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    std::uint64_t dropped = 0;
    std::uint64_t droppedWritten = 0;
    std::uint64_t queuedCount = 0;   // lines ever queued
    std::uint64_t writtenCount = 0;  // lines ever written
    bool stopping = false;
    bool finished = false;

    void writeUntilStopped() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock,
                         [&] { return stopping || !lines.empty() || dropped > droppedWritten; });
            if (lines.empty() && dropped == droppedWritten && stopping)
                break;
            std::deque<std::string> batch;
            batch.swap(lines);
            const std::uint64_t newlyDropped = dropped - droppedWritten;
            droppedWritten = dropped;
            lock.unlock();
            std::string text;
            if (newlyDropped > 0)
                text += std::to_string(newlyDropped) +
                        " log lines dropped: the log output was too "
                        "slow\n";
            for (const std::string& line : batch)
                text += line + '\n';
            write(text);
            lock.lock();
            writtenCount += batch.size();
            changed.notify_all();
        }
        finished = true;
        changed.notify_all();
    }

    void rotateBefore(std::size_t bytes) {
        if (rotatePath.empty() || fileBytes == 0 || fileBytes + bytes <= maxBytes)
            return;
        const std::string old = rotatePath + ".1";
        if (std::rename(rotatePath.c_str(), old.c_str()) != 0)
            return;  // keep writing where we are rather than lose lines
        const int next = openLogFile(rotatePath);
        if (next < 0)
            return;
        ::close(fd);
        fd = next;
        fileBytes = 0;
    }

    void write(const std::string& text) {
        if (out) {
            *out << text << std::flush;
            return;
        }
        rotateBefore(text.size());
        fileBytes += text.size();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;  // nowhere to write: the lines are lost, the answers are not
            done += static_cast<std::size_t>(n);
        }
    }
};

LineLog::LineLog(std::ostream& out, std::size_t maxQueuedLines)
    : m_queue(std::make_shared<Queue>(&out, -1, maxQueuedLines)) {
    std::thread([queue = m_queue] { queue->writeUntilStopped(); }).detach();
}

LineLog::LineLog(int fd, std::size_t maxQueuedLines)
    : m_queue(std::make_shared<Queue>(nullptr, fd, maxQueuedLines)) {
    std::thread([queue = m_queue] { queue->writeUntilStopped(); }).detach();
}

LineLog::LineLog(const std::string& path, std::uint64_t maxBytes, std::size_t maxQueuedLines) {
    const int fd = openLogFile(path);
    if (fd < 0)
        throw std::runtime_error("cannot open the log " + path + ": " + std::strerror(errno));
    struct stat st {};
    ::fstat(fd, &st);
    m_queue = std::make_shared<Queue>(nullptr, fd, maxQueuedLines);
    m_queue->rotatePath = path;
    m_queue->maxBytes = maxBytes;
    m_queue->fileBytes = static_cast<std::uint64_t>(st.st_size);
    std::thread([queue = m_queue] { queue->writeUntilStopped(); }).detach();
}

LineLog::~LineLog() {
    std::unique_lock lock(m_queue->mutex);
    m_queue->stopping = true;
    m_queue->changed.notify_all();
    // A writer stuck on an output nobody reads keeps the queue alive and ends with the process.
    m_queue->changed.wait_for(lock, std::chrono::milliseconds(500),
                              [&] { return m_queue->finished; });
}

void LineLog::line(const std::string& text) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(m_queue->mutex);
    if (m_queue->lines.size() >= m_queue->maxLines) {
        ++m_queue->dropped;
    } else {
        m_queue->lines.push_back(std::string(stamp) + ' ' + text);
        ++m_queue->queuedCount;
    }
    m_queue->changed.notify_all();
}

bool LineLog::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_queue->mutex);
    const std::uint64_t target = m_queue->queuedCount;
    return m_queue->changed.wait_for(lock, limit, [&] {
        return m_queue->writtenCount >= target && m_queue->dropped == m_queue->droppedWritten;
    });
}

std::uint64_t LineLog::dropped() const {
    std::lock_guard lock(m_queue->mutex);
    return m_queue->dropped;
}

std::string Printable(const std::string& text, std::size_t maxLength) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        if (out.size() >= maxLength) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zw::service
