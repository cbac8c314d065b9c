#include "draws/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "draws/FileChecks.h"
#include "draws/IoError.h"

namespace zw {

namespace {

// The lock file's descriptor, or -1 when the folder takes no new file (read-only folder): then
// the file itself is locked, which still keeps in-place appends apart.
int openLockFile(const std::string& lockPath, const std::string& target) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd;
}

}  // namespace

ErrorValue FileLock::BusyError(const std::string& path) {
    return {ErrorKind::LockBusy, {path}};
}

FileLock::FileLock(const std::string& path) : FileLock(path, LockWaitInForce()) {}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
    : m_table(&LockTableInForce()) {
    std::string target = path;
    try {
        target = WriteTarget(path);
    } catch (const IoError&) {
        // A read-only or odd file: the writer that follows says why; the lock still orders us.
    }
    m_key = target + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto me = std::this_thread::get_id();

    std::unique_lock guard(m_table->mutex);
    for (;;) {
        auto it = m_table->held.find(m_key);
        if (it == m_table->held.end())
            break;
        if (it->second.owner == me) {
            ++it->second.depth;
            return;
        }
        if (m_table->released.wait_until(guard, deadline) == std::cv_status::timeout &&
            m_table->held.count(m_key)) {
            m_key.clear();
            throw IoError(BusyError(path));
        }
    }
    // Reserved for this thread while it waits for the other programs.
    FileLockTable::Held& held = m_table->held[m_key];
    held.owner = me;
    held.depth = 1;
    guard.unlock();

    const int fd = openLockFile(m_key, target);
    const int openError = errno;
    bool locked = false;
    while (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            break;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    guard.lock();
    if (!locked) {
        m_table->held.erase(m_key);
        m_table->released.notify_all();
        guard.unlock();
        if (fd >= 0)
            ::close(fd);
        const std::string key = m_key;
        m_key.clear();
        if (fd < 0 && openError == ELOOP)
            throw IoError(ErrorValue(ErrorKind::LockIsLink, {key}));
        if (fd < 0 && openError != ENOENT)
            throwIoError(key, openError);
        if (fd < 0)
            return;  // no folder yet: nothing to change there, nobody to keep apart
        throw IoError(BusyError(path));
    }
    m_table->held[m_key].fd = fd;
}

FileLock::~FileLock() {
    if (m_key.empty())
        return;
    std::lock_guard guard(m_table->mutex);
    auto it = m_table->held.find(m_key);
    if (it == m_table->held.end() || --it->second.depth > 0)
        return;
    if (it->second.fd >= 0)
        ::close(it->second.fd);  // closing releases the flock
    m_table->held.erase(it);
    m_table->released.notify_all();
}

}  // namespace zw
