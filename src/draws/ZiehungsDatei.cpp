#include "draws/ZiehungsDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "draws/FileChecks.h"
#include "draws/FileLayer.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"

namespace zw {

namespace {

std::atomic<std::uint64_t> g_writeGeneration{0};

[[noreturn]] void changedMeanwhile(const std::string& path) {
    throw IoError(ChangedMeanwhileError(path));
}

}  // namespace

ErrorValue ChangedMeanwhileError(const std::string& path) {
    return {ErrorKind::ChangedMeanwhile, {path}};
}

ErrorValue TooManyRecordsError(const std::string& path) {
    return {ErrorKind::TooManyRecords, {path}};
}

ErrorValue PartialRecordReason(std::size_t partialBytes) {
    return ErrorValue(ErrorKind::PartialRecordAtEnd,
                      {std::to_string(partialBytes), std::to_string(TZiehung::kSize)});
}

ErrorValue PartialRecordRefusal(const std::string& path, std::size_t partialBytes) {
    return ErrorValue(ErrorKind::FileEndsInRecord, {path, std::to_string(partialBytes)});
}

std::uint64_t drawFileWriteGeneration() {
    return g_writeGeneration.load();
}
void noteDrawFileWritten() {
    ++g_writeGeneration;
}

TZiehungsDatei::TZiehungsDatei(std::size_t recordSize) : m_recordSize(recordSize) {}

TZiehungsDatei::~TZiehungsDatei() {
    closeQuietly();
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
    m_writable = true;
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
        throw IoError(TooManyRecordsError(path));
    }
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_length = st.st_size;
    m_position = 0;
}

bool TZiehungsDatei::Ende() const {
    requireOpen();
    return m_position >= m_count;
}

void TZiehungsDatei::Lesen(TZiehung& out) {
    requireOpen();
    if (m_position >= m_count)
        throw IoError(ErrorValue(ErrorKind::ReadPastEnd, {m_path}));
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
            throw IoError(ErrorValue(ErrorKind::ReadPastEnd, {m_path}));
        done += static_cast<std::size_t>(n);
    }
    out = m_recordSize == TZiehung::kSize ? TZiehung::fromBytes(buffer)
                                          : TZiehung::fromOldBytes(buffer);
    ++m_position;
}

void TZiehungsDatei::lockForChange() {
    if (m_lock)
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
        throw IoError(ErrorValue(ErrorKind::FileReadOnly, {m_path}));
    lockForChange();
    std::uint8_t buffer[TZiehung::kSize] = {};
    record.toBytes(buffer);
    const off_t offset = static_cast<off_t>(m_position) * static_cast<off_t>(m_recordSize);
    const bool append = m_position >= m_count;
    if (append && m_length % static_cast<off_t>(m_recordSize) != 0)
        throw IoError(PartialRecordRefusal(
            m_path, static_cast<std::size_t>(m_length % static_cast<off_t>(m_recordSize))));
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
    noteDrawFileWritten();
}

void TZiehungsDatei::Append(const TZiehung& record) {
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
    if (!synced || !closed)
        throwIoError(m_path, synced ? closeError : syncError);
}

void TZiehungsDatei::requireOpen() const {
    if (m_fd < 0)
        throw IoError(ErrorValue(ErrorKind::FileNotOpen, {m_path}));
}

}  // namespace zw
