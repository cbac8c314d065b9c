#pragma once
// Record access to the draw database file. One object serves one open file; several objects may
// read the same file at once. Every failing access throws IoError naming the file.
#include <sys/types.h>
#include <cstdint>
#include <memory>
#include <string>

#include "draws/Ziehung.h"
#include "platform/ErrorValue.h"

namespace zw {

class FileLock;

// No real history comes near this; a larger file is damaged or not ours, and is refused rather
// than read into memory.
inline constexpr std::int64_t kMaxDrawRecords = 1'000'000;
ErrorValue TooManyRecordsError(const std::string& path);
// A change refused because another program changed the file after this one read it.
ErrorValue ChangedMeanwhileError(const std::string& path);
// The bytes past the last whole record of a file that ends inside a record, as a reason.
ErrorValue PartialRecordReason(std::size_t partialBytes);
// A change refused because the file ends inside a record: a rewrite would drop the fragment and
// an append would follow it with records out of step, so the file is left as it is.
ErrorValue PartialRecordRefusal(const std::string& path, std::size_t partialBytes);

class TZiehungsDatei {
public:
    explicit TZiehungsDatei(std::size_t recordSize = TZiehung::kSize);
    ~TZiehungsDatei();
    TZiehungsDatei(const TZiehungsDatei&) = delete;
    TZiehungsDatei& operator=(const TZiehungsDatei&) = delete;

    // Existing regular file, position 0. A file without any write permission is opened for
    // reading only, and Schreiben refuses.
    void Oeffnen(const std::string& path);
    bool Ende() const;  // position at or after the last complete record
    void Lesen(TZiehung& out);
    // Writing to a file opened with Oeffnen (an append) locks the file against other programs
    // until Schliessen, and refuses when another program has changed the file since Oeffnen. A
    // failed append leaves the file as it was.
    void Schreiben(const TZiehung& record);
    void Schliessen();
    // Appends one whole record after the last complete one, as Schreiben at the end does: written
    // through at once, and on failure the file is cut back to its former records.
    void Append(const TZiehung& record);

    std::int64_t recordCount() const { return m_count; }
    std::int64_t position() const { return m_position; }
    void seek(std::int64_t record) { m_position = record; }

private:
    void requireOpen() const;
    void lockForChange();
    void closeQuietly();

    std::size_t m_recordSize;
    int m_fd = -1;
    std::string m_path;
    std::int64_t m_position = 0;
    std::int64_t m_count = 0;
    bool m_writable = false;
    bool m_dirty = false;
    dev_t m_device = 0;  // identity at Oeffnen, checked before the first write
    ino_t m_inode = 0;
    off_t m_length = 0;
    std::unique_ptr<FileLock> m_lock;
};

// Increases with every write this process makes to any draw file, so cached readings can tell
// that they are stale even when the file's size and time did not visibly change.
std::uint64_t drawFileWriteGeneration();
void noteDrawFileWritten();

}  // namespace zw
