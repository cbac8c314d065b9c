#pragma once
// Makes a read-modify-write of a file exclusive between programs: the window, the command line
// and a second window each lock "<file>.lock" beside the file before they read what they will
// change, and keep the lock until the new file is in place.
#include <chrono>
#include <string>

namespace zw {

struct FileLockTable;

class FileLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Waits up to `wait` for the lock of path (of the file a link at path points to), then throws
    // IoError saying that another program is changing the file. Within one thread the lock may
    // be taken again while held (nested operations); other threads wait like other programs.
    // FileLock(path) waits as long as the context in force says (draws/DrawContext.h), and the
    // lock is held in that context's table.
    explicit FileLock(const std::string& path);
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The text of the error when the wait is over.
    static std::string BusyMessage(const std::string& path);

private:
    std::string m_key;
    FileLockTable* m_table;
};

}  // namespace zw
