#include "draws/ZiehungsDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>

#include "draws/FileChecks.h"
#include "draws/FileLayer.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/ReplacementFile.h"

namespace zw {

namespace {

std::atomic<std::uint64_t> g_writeGeneration{0};

// What this process saw of each database when it last opened it, so that a rewrite can tell
// whether another program changed the file between our reading and our replacing it.
struct Seen {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
};
std::mutex g_seenMutex;
std::map<std::string, Seen> g_seen;

std::string canonicalPath(const std::string& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

Seen seenOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool sameFile(const Seen& a, const Seen& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

void rememberSeen(const std::string& path, const struct stat& st) {
    std::lock_guard guard(g_seenMutex);
    g_seen[canonicalPath(path)] = seenOf(st);
}

[[noreturn]] void changedMeanwhile(const std::string& path) {
    throw IoError(ChangedMeanwhileMessage(path));
}

}  // namespace

std::string ChangedMeanwhileMessage(const std::string& path) {
    return path +
           ": Die Datei wurde inzwischen von einem anderen Programm geändert. Es wurde "
           "nichts geschrieben; bitte versuchen Sie es noch einmal.";
}

std::string TooManyRecordsMessage(const std::string& path) {
    return path + ": mehr als 1.000.000 Datensätze – beschädigt oder keine Ziehungsdatei";
}

std::uint64_t drawFileWriteGeneration() {
    return g_writeGeneration.load();
}
void noteDrawFileWritten() {
    ++g_writeGeneration;
}
void noteOwnDrawFileWrite(const std::string& path) {
    noteDrawFileWritten();
    std::lock_guard guard(g_seenMutex);
    g_seen.erase(canonicalPath(path));
}

TZiehungsDatei::TZiehungsDatei(std::size_t recordSize) : m_recordSize(recordSize) {}

TZiehungsDatei::~TZiehungsDatei() {
    closeQuietly();
    if (!m_copy.empty())
        ::unlink(m_copy.c_str());
}

void TZiehungsDatei::closeQuietly() {
    if (m_fd >= 0)
        Files().close(m_fd);
    m_fd = -1;
    m_lock.reset();
}

void TZiehungsDatei::Oeffnen(const std::string& path) {
    if (m_fd >= 0)
        Schliessen();
    m_path = path;
    m_copy.clear();
    m_writable = true;
    m_existing = true;
    m_dirty = false;
    // O_NONBLOCK: a FIFO at the path must not hang the program; it is refused below.
    m_fd = Files().open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
    if (m_fd < 0 && (errno == EACCES || errno == EROFS)) {
        m_writable = false;
        m_fd = Files().open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    }
    if (m_fd < 0)
        throwIoError(path);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        const int error = errno;
        closeQuietly();
        throwIoError(path, error);
    }
    try {
        RequireRegularFile(path, st);
    } catch (...) {
        closeQuietly();
        throw;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        m_writable = false;  // read-only by its mode, even for the administrator
    m_count = st.st_size / static_cast<off_t>(m_recordSize);
    if (m_count > kMaxDrawRecords) {
        closeQuietly();
        throw IoError(TooManyRecordsMessage(path));
    }
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_length = st.st_size;
    m_position = 0;
    rememberSeen(path, st);
}

void TZiehungsDatei::Anlegen(const std::string& path) {
    if (m_fd >= 0)
        Schliessen();
    m_path = path;
    m_copy.clear();
    m_existing = false;
    m_dirty = false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            throw IoError(path + ": ist ein symbolischer Verweis und wird nicht überschrieben");
        RequireRegularFile(path, st);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw IoError(path + ": Datei ist schreibgeschützt und bleibt unverändert");
    }
    m_fd =
        Files().open(path, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throwIoError(path);
    m_writable = true;
    m_count = 0;
    m_position = 0;
    m_length = 0;
    noteOwnDrawFileWrite(path);
}

std::string TZiehungsDatei::AnlegenKopie(const std::string& target) {
    if (m_fd >= 0)
        Schliessen();
    const std::string real = WriteTarget(target);
    struct stat old {};
    const bool exists = ::stat(real.c_str(), &old) == 0;
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_path = TemporaryNameFor(real);
        m_fd = Files().open(m_path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            exists ? (old.st_mode & 0777) : 0666);
        if (m_fd < 0 && (errno != EEXIST || attempt > 100))
            throwIoError(target);
    }
    m_copy = m_path;
    m_existing = false;
    m_dirty = false;
    m_writable = true;
    m_count = 0;
    m_position = 0;
    m_length = 0;
    return m_path;
}

bool TZiehungsDatei::Ende() const {
    requireOpen();
    return m_position >= m_count;
}

void TZiehungsDatei::Lesen(TZiehung& out) {
    requireOpen();
    if (m_position >= m_count)
        throw IoError(m_path + ": Lesen über das Dateiende hinaus");
    std::uint8_t buffer[TZiehung::kSize];
    const off_t offset = static_cast<off_t>(m_position) * static_cast<off_t>(m_recordSize);
    std::size_t done = 0;
    while (done < m_recordSize) {
        const ssize_t n = Files().pread(m_fd, buffer + done, m_recordSize - done,
                                        offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throwIoError(m_path);
        if (n == 0)
            throw IoError(m_path + ": Lesen über das Dateiende hinaus");
        done += static_cast<std::size_t>(n);
    }
    out = m_recordSize == TZiehung::kSize ? TZiehung::fromBytes(buffer)
                                          : TZiehung::fromOldBytes(buffer);
    ++m_position;
}

void TZiehungsDatei::lockForChange() {
    if (!m_existing || m_lock)
        return;
    m_lock = std::make_unique<FileLock>(m_path);
    // Under the lock: is the file at the path still the one we opened, as long as we read it?
    struct stat now {};
    if (::stat(m_path.c_str(), &now) != 0 || now.st_dev != m_device || now.st_ino != m_inode ||
        now.st_size != m_length) {
        m_lock.reset();
        changedMeanwhile(m_path);
    }
}

void TZiehungsDatei::Schreiben(const TZiehung& record) {
    requireOpen();
    if (!m_writable)
        throw IoError(m_path + ": Datei ist schreibgeschützt und bleibt unverändert");
    lockForChange();
    std::uint8_t buffer[TZiehung::kSize] = {};
    record.toBytes(buffer);
    const off_t offset = static_cast<off_t>(m_position) * static_cast<off_t>(m_recordSize);
    const bool append = m_position >= m_count;
    std::size_t done = 0;
    while (done < m_recordSize) {
        const ssize_t n = Files().pwrite(m_fd, buffer + done, m_recordSize - done,
                                         offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            // A part of a record would be the first bytes of a wrong record at the next append.
            if (append && ::ftruncate(m_fd, offset) == 0)
                m_length = offset;
            throwIoError(m_path, error);
        }
        done += static_cast<std::size_t>(n);
    }
    ++m_position;
    if (m_position > m_count)
        m_count = m_position;
    m_length = std::max<off_t>(m_length, offset + static_cast<off_t>(m_recordSize));
    m_dirty = true;
    noteOwnDrawFileWrite(m_path);
}

void TZiehungsDatei::Anhaengen(const TZiehung& record) {
    requireOpen();
    m_position = m_count;
    Schreiben(record);
}

void TZiehungsDatei::Schliessen() {
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    const bool synced = !m_dirty || Files().fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = Files().close(fd) == 0;
    const int closeError = errno;
    m_lock.reset();
    m_dirty = false;
    if (!synced || !closed) {
        if (!m_copy.empty())
            ::unlink(m_copy.c_str());
        m_copy.clear();
        throwIoError(m_path, synced ? closeError : syncError);
    }
    m_copy.clear();  // complete: from here on Ersetzen takes care of it
}

void TZiehungsDatei::requireOpen() const {
    if (m_fd < 0)
        throw IoError(m_path + ": Datei ist nicht geöffnet");
}

void TZiehungsDatei::Ersetzen(const std::string& copy, const std::string& target) {
    try {
        FileLock lock(target);
        const std::string real = WriteTarget(target);
        struct stat now {};
        if (::stat(real.c_str(), &now) == 0) {
            std::lock_guard guard(g_seenMutex);
            const auto it = g_seen.find(canonicalPath(real));
            if (it != g_seen.end() && !sameFile(it->second, seenOf(now)))
                changedMeanwhile(target);
        }
        const int fd = ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throwIoError(copy);
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (regular && now.st_mode != 0)
            ::fchmod(fd, now.st_mode & 07777);
        const bool synced = regular && Files().fsync(fd) == 0;
        const int syncError = errno;
        ::close(fd);
        if (!regular)
            throw IoError(copy + ": ist keine normale Datei");
        if (!synced)
            throwIoError(target, syncError);
        // rename() replaces the target in one step: either the old file or the complete copy
        // is there, never neither.
        if (Files().rename(copy, real) != 0)
            throwIoError(target);
        SyncFolder(FolderOf(real));
        noteOwnDrawFileWrite(real);
    } catch (...) {
        struct stat st {};
        if (::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(copy.c_str());
        throw;
    }
}

}  // namespace zw
