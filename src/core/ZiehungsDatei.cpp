/*
 * Fixed-size record I/O on a draw file through stdio, plus a process-wide write counter. A
 * TZiehungsDatei is opened with Oeffnen or Anlegen, then moves a record position through Lesen,
 * Schreiben and seek. Anhaengen writes past the last record, and Schliessen flushes and syncs.
 * Anlegen, Schreiben, Anhaengen and Ersetzen each increment the counter, which readers compare to
 * notice a change.
 */
#include "core/ZiehungsDatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/IoError.h"

namespace zw {

namespace {
std::atomic<std::uint64_t> g_writeGeneration{0};
}

std::uint64_t drawFileWriteGeneration() {
    return g_writeGeneration.load();
}
void noteDrawFileWritten() {
    ++g_writeGeneration;
}

TZiehungsDatei::TZiehungsDatei(std::size_t recordSize) : m_recordSize(recordSize) {}

TZiehungsDatei::~TZiehungsDatei() {
    if (m_file)
        std::fclose(m_file);
}

void TZiehungsDatei::Oeffnen(const std::string& path) {
    if (m_file)
        Schliessen();
    m_path = path;
    m_writable = true;
    m_file = std::fopen(path.c_str(), "r+b");
    // A file that cannot be opened for writing because of permissions or a read-only file system
    // is opened read-only; Schreiben and Anhaengen then refuse with EACCES.
    if (!m_file && (errno == EACCES || errno == EROFS)) {
        m_writable = false;
        m_file = std::fopen(path.c_str(), "rb");
    }
    if (!m_file)
        throwIoError(path);
    if (std::fseek(m_file, 0, SEEK_END) != 0)
        throwIoError(path);
    const long length = std::ftell(m_file);
    if (length < 0)
        throwIoError(path);
    // Integer division drops a partial tail: 1000 bytes of 32-byte records give 31 records, and
    // the last 8 bytes are never read.
    m_count = length / static_cast<long>(m_recordSize);
    m_position = 0;
}

void TZiehungsDatei::Anlegen(const std::string& path) {
    if (m_file)
        Schliessen();
    m_path = path;
    m_file = std::fopen(path.c_str(), "w+b");
    if (!m_file)
        throwIoError(path);
    m_writable = true;
    m_count = 0;
    m_position = 0;
    noteDrawFileWritten();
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
    // Seeks on every read, so seek() and any Schreiben in between take effect; m_recordSize must
    // not exceed TZiehung::kSize, the size of the buffer.
    if (std::fseek(m_file, static_cast<long>(m_position * m_recordSize), SEEK_SET) != 0)
        throwIoError(m_path);
    if (std::fread(buffer, 1, m_recordSize, m_file) != m_recordSize) {
        if (std::ferror(m_file))
            throwIoError(m_path);
        throw IoError(m_path + ": Lesen über das Dateiende hinaus");
    }
    // A record size other than kSize is read as the older layout.
    out = m_recordSize == TZiehung::kSize ? TZiehung::fromBytes(buffer)
                                          : TZiehung::fromOldBytes(buffer);
    ++m_position;
}

void TZiehungsDatei::Schreiben(const TZiehung& record) {
    requireOpen();
    if (!m_writable)
        throwIoError(m_path, EACCES);
    std::uint8_t buffer[TZiehung::kSize];
    record.toBytes(buffer);
    if (std::fseek(m_file, static_cast<long>(m_position * m_recordSize), SEEK_SET) != 0)
        throwIoError(m_path);
    if (std::fwrite(buffer, 1, m_recordSize, m_file) != m_recordSize)
        throwIoError(m_path);
    ++m_position;
    // Writing at the end grows the count; writing inside the file overwrites a record in place.
    if (m_position > m_count)
        m_count = m_position;
    m_dirty = true;
    noteDrawFileWritten();
}

void TZiehungsDatei::Anhaengen(const TZiehung& record) {
    requireOpen();
    if (!m_writable)
        throwIoError(m_path, EACCES);
    // Pushes out buffered Schreiben data first, so it cannot land after or over the pwrite.
    if (std::fflush(m_file) != 0)
        throwIoError(m_path);
    std::uint8_t buffer[TZiehung::kSize];
    record.toBytes(buffer);
    // Straight to the file, past the stdio buffer: a failed buffered write could still reach
    // the file later, after the cut.
    const int fd = fileno(m_file);
    // Starts at the end of the last complete record, so a partial tail is overwritten.
    const off_t start = static_cast<off_t>(m_count) * static_cast<off_t>(m_recordSize);
    std::size_t written = 0;
    while (written < m_recordSize) {
        const ssize_t n = ::pwrite(fd, buffer + written, m_recordSize - written,
                                   start + static_cast<off_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes is taken as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            [[maybe_unused]] const int cut = ::ftruncate(fd, start);
            throwIoError(m_path, error);
        }
        written += static_cast<std::size_t>(n);
    }
    ++m_count;
    m_position = m_count;
    m_dirty = true;
    noteDrawFileWritten();
}

void TZiehungsDatei::Schliessen() {
    if (!m_file)
        return;
    std::FILE* file = m_file;
    // Cleared first: even if a step below throws, the object counts as closed and the destructor
    // does not close the stream again.
    m_file = nullptr;
    const bool flushed = std::fflush(file) == 0;
    const int flushErrno = errno;
    if (m_dirty)
        ::fsync(fileno(file));
    if (std::fclose(file) != 0)
        throwIoError(m_path);
    if (!flushed)
        throwIoError(m_path, flushErrno);
    m_dirty = false;
}

void TZiehungsDatei::requireOpen() const {
    if (!m_file)
        throw IoError(m_path + ": Datei ist nicht geöffnet");
}

void TZiehungsDatei::Ersetzen(const std::string& copy, const std::string& target) {
    // rename() replaces the target in one step: either the old file or the complete copy is
    // there, never neither.
    if (std::rename(copy.c_str(), target.c_str()) != 0)
        throwIoError(target);
    noteDrawFileWritten();
}

}  // namespace zw
